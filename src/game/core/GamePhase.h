#pragma once
// The phases of the game scene. Managers and views react to phase changes instead of calling
// one another; only the match lifecycle changes the phase.
enum class GamePhase : int {
    PREPARATION = 0, // between matches: the preparation screen
    LOADING = 1,     // a match is being set up; the match-making screen plays
    GAME = 2,        // the match runs
    ENDING = 3,      // a base is collapsing; nothing is played any more
    SUCCESS = 4,     // the player won
    FAILURE = 5,     // the player lost
};

// "PREPARATION", "GAME"... for log lines and test names.
const char* GamePhaseName(GamePhase _Phase);
