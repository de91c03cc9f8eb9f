#pragma once
// GameCurrencyType: the two persisted balances. XP fills the player level; league points place
// the player in the current league.
enum class GameCurrencyType : int {
    XP = 1,
    LeaguePoint = 2,
};
