#pragma once
// MatchOutcome: how a match ended and what it gave, worked out once by the match end after the
// loser's base has collapsed and the rewards are in the player's purse. The end screen, its
// leaderboard, the chest and the opponent's balancing all read it from GameManager::onMatchEnded.
class LeagueData;

enum class MatchEndReason : int {
    BASE_DESTROYED = 0, // a base's life ran out
    TIME_OUT = 1,       // the extra time ran out: the larger life share won, the player on a tie
    ABANDONED = 2,      // the game was closed during the match: a loss, counted at the next start
};

struct MatchOutcome {
    bool m_HasPlayerWon = false;
    MatchEndReason m_Reason = MatchEndReason::BASE_DESTROYED;
    // XP earned; 0 when the match gave none.
    int m_XP = 0;
    // The league whose leaderboard the end screen shows; none when leagues are off (the remote
    // switch) or none could be loaded: then no league points moved either.
    const LeagueData* m_League = nullptr;
    // League points won (above 0) or lost (below 0, never more than the player had).
    int m_LeaguePoints = 0;
    // The player's league points before and after the match.
    int m_LeaguePointsBefore = 0;
    int m_LeaguePointsAfter = 0;
    // A chest waits to be opened: a won match.
    bool m_HasChest = false;
};
