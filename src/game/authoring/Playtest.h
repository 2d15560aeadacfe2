#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "game/authoring/AutoPlayer.h"

namespace tarnwick::ZUB::Authoring {

/// One of the game's levels.
struct LevelId {
    /// The normal levels and then the challenges.
    static std::vector<LevelId> All();

    /// "Level_12" or "Challenge_3".
    std::string Name() const;
    /// Whether the game also uses its mirror image.
    bool IsMirroredInPlay() const;

    int number = 1;
    bool isChallenge = false;
};

/// How a trial is played.
struct Style {
    enum class Solution { Intended, Any, Careless };

    Solution solution = Solution::Intended;
    /// Each drop is off by up to this many units, either way. With any error the pace varies too.
    float error = 0.f;
    bool mirrored = false;
};

/// Plays a level over and over in the real game scene, each time from a fresh scene and a new player's save.
class Playtest {
public:
    /// `step` runs one frame.
    Playtest(LevelId id, Levels::LevelPlan plan, std::function<void()> step);

    /// Loads the level and waits until it takes input.
    void Start(bool mirrored);
    /// `Start`, and play to the verdict.
    Outcome Trial(const Style& style, Engine::RandomGenerator& random);

private:
    LevelId m_Id;
    Levels::LevelPlan m_Plan;
    std::function<void()> m_Step;
    std::unique_ptr<Engine::Template> m_Template;
};

}  // namespace tarnwick::ZUB::Authoring
