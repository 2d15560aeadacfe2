#pragma once

namespace Kestrune::Leaderboard {

/// What the board asks of the game. A component on the root of the player's row implements it.
class ILeaderboard {
public:
    virtual int GetScore() = 0;
    /// Adds the new points, and returns the new score.
    virtual int ComputeScore() = 0;
    /// 1 is the best.
    virtual int GetRank() = 0;
    virtual void SetRank(int rank) = 0;
    /// The ranks gained, to which every climb adds.
    virtual int GetLastRankUpSession() = 0;
    virtual void SetLastRankUpSession(int ranks) = 0;
    /// Called once, before the board is built around `GetRank`: the moment to drop a player who has been away.
    virtual void OnConnectLoseRank() = 0;

protected:
    ~ILeaderboard() = default;
};

}  // namespace Kestrune::Leaderboard
