/*
 * Holds the three arrow sprites in one place, so that the rows share them: the player's row asks
 * for a given arrow, and the rivals' rows take a random one.
 */
#pragma once

#include <array>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Leaderboard {

/// The signs that tell whether a row is rising or falling.
class LeaderboardArrow final : public Core::Singletons::SingletonBehaviour<LeaderboardArrow> {
public:
    static void Describe(Engine::Fields<LeaderboardArrow>& fields) {
        fields.Add("m_UpArrow", &LeaderboardArrow::m_UpArrow);
        fields.Add("m_NullArrow", &LeaderboardArrow::m_NullArrow);
        fields.Add("m_DownArrow", &LeaderboardArrow::m_DownArrow);
    }

    Engine::Ref<Engine::Sprite> UpArrow() const { return m_UpArrow; }
    Engine::Ref<Engine::Sprite> NullArrow() const { return m_NullArrow; }
    Engine::Ref<Engine::Sprite> DownArrow() const { return m_DownArrow; }

    // The upper bound of the range is excluded, so the index is 0, 1 or 2 and stays within the
    // array. Each sprite is as likely as the others.
    Engine::Ref<Engine::Sprite> GetRandomArrow() const {
        return std::array{m_UpArrow, m_NullArrow, m_DownArrow}[Engine::Random().Range(0, 3)];
    }

private:
    Engine::Ref<Engine::Sprite> m_UpArrow;
    Engine::Ref<Engine::Sprite> m_NullArrow;
    Engine::Ref<Engine::Sprite> m_DownArrow;
};

}  // namespace Kestrune::Leaderboard
