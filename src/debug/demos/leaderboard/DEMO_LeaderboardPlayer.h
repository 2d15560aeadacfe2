/*
 * A minimal leaderboard player: the score is real and grows by a fixed step, while ranks and
 * sessions are constants and their setters do nothing.
 */
#pragma once

#include "engine/scene/Component.h"
#include "templates/leaderboard/ILeaderboard.h"

namespace Kestrune::Leaderboard {

/// A player who gains the same points every time, and keeps no rank.
class DEMO_LeaderboardPlayer final : public Engine::Component, public ILeaderboard {
public:
    static void Describe(Engine::Fields<DEMO_LeaderboardPlayer>& fields) {
        fields.Add("m_AddScoreValue", &DEMO_LeaderboardPlayer::m_AddScoreValue);
        fields.Add("m_Score", &DEMO_LeaderboardPlayer::m_Score);
    }

    int GetScore() override { return m_Score; }
    // Changes the score as well as returning it: from 0 with a step of 10, two calls give 10 and
    // 20. GetScore only reads.
    int ComputeScore() override { return m_Score += m_AddScoreValue; }
    int GetRank() override { return 100000; }
    void SetRank(int) override {}
    int GetLastRankUpSession() override { return 0; }
    void SetLastRankUpSession(int) override {}
    void OnConnectLoseRank() override {}

private:
    int m_AddScoreValue = 10;
    int m_Score = 0;
};

}  // namespace Kestrune::Leaderboard
