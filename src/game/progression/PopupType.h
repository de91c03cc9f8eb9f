#pragma once
// PopupType: the announcements the popup queue shows.
enum class PopupType : int {
    NEW_LEAGUE = 0,
    NEW_CARD = 1,
};
