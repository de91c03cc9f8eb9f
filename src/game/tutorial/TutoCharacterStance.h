#pragma once
// TutoCharacterStance: which picture of the tutor the overlay shows beside a line of text.
enum class TutoCharacterStance : int {
    EXPLAIN = 0,
    ACTION = 1,
    CONGRATS = 2,
};
