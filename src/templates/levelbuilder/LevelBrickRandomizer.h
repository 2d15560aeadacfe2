#pragma once

#include <vector>

#include "engine/scene/Transform.h"
#include "foundation/math/LehmerRandom.h"

namespace Kestrune::LevelBuilder {

/// Varies some objects of a brick, now and then.
///
///     "LevelBrickRandomizer": {"m_Randomization": "Inverse", "m_ObjectsToRandomize": ["Tree", "Crate"]}
class LevelBrickRandomizer final : public Engine::Component {
public:
    enum class Randomization {
        None,
        Rotate,         ///< Turns each by `m_Rotation`.
        Inverse,        ///< Gives each the position and rotation of another.
        SetActive,      ///< Toggles one, swaps two, or singles out one of more.
        NegativeScale,  ///< Mirrors each.
    };
    enum class Space { Self, World };

    static void Describe(Engine::Fields<LevelBrickRandomizer>& fields);

    Randomization GetRandomization() const { return m_Randomization; }
    const std::vector<Engine::Ref<Engine::SceneObject>>& ObjectsToRandomize() const { return m_ObjectsToRandomize; }
    int ObjectsToRandomizeCount() const { return static_cast<int>(m_ObjectsToRandomize.size()); }

    /// Draws once for whether to act, and then what its kind needs.
    void Randomize(SeededRandom::LehmerRandom& random);
    /// Always acts, with a generator seeded from the clock.
    void Randomize();

private:
    /// A switch for the whole feature, then x, y and z.
    using Flags = std::vector<bool>;

    void CheckFlags();
    void Apply(SeededRandom::LehmerRandom& random);
    void Rotate() const;
    void Inverse(SeededRandom::LehmerRandom& random) const;
    void SetActive(SeededRandom::LehmerRandom& random) const;
    void NegativeScale() const;

    std::vector<Engine::Ref<Engine::SceneObject>> m_ObjectsToRandomize;
    Randomization m_Randomization = Randomization::None;
    Space m_Space = Space::Self;
    float m_RandomizationPercentage = 50.f;
    Engine::Vec3 m_Rotation;  ///< Degrees.
    Flags m_UsePositions{true, true, true, true};
    Flags m_UseRotations{true, true, true, true};
    bool m_InverseSetActive = false;  ///< Of three or more objects, one is switched off instead of on.
    Flags m_UseScale{true, false, false, false};
    bool m_KeepPositiveWorldScale = true;  ///< The descendants change sides, but are not mirrored themselves.
};

}  // namespace Kestrune::LevelBuilder
