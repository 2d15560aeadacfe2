#pragma once

#include <vector>

#include "templates/levelbuilder/LevelBrickRandomizer.h"

namespace Kestrune::LevelBuilder {

/// A stretch of a level. It starts at its own origin, and the next brick starts at its end marker.
class LevelBrick final : public Engine::Component {
public:
    using Randomizers = std::vector<Engine::Ref<Kestrune::LevelBuilder::LevelBrickRandomizer>>;

    static void Describe(Engine::Fields<LevelBrick>& fields);

    /// A value of the game's enum of brick types.
    int LevelBrickTypeIndex() const { return m_LevelBrickTypeIndex; }
    Engine::Ref<Engine::Transform> EndBrickTransform() const { return m_EndBrickTransform; }
    bool IncludeInProceduralGeneration() const { return m_IncludeInProceduralGeneration; }
    const Randomizers& LevelBrickRandomizer() const { return m_LevelBrickRandomizers; }

    /// Replaces the list by those on the brick's active objects, in the order of the hierarchy.
    void FindLevelBrickRandomizers();
    /// Runs the listed ones in order.
    void Randomize(SeededRandom::LehmerRandom& random);

    /// In the world.
    void SetEndBrickPosition(Engine::Vec3 position) { m_EndBrickTransform->SetPosition(position); }
    void SetEndBrickRotation(Engine::Quat rotation) { m_EndBrickTransform->SetRotation(rotation); }

private:
    int m_LevelBrickTypeIndex = 0;
    Engine::Ref<Engine::Transform> m_EndBrickTransform;
    bool m_IncludeInProceduralGeneration = true;
    Randomizers m_LevelBrickRandomizers;
};

using LevelBrickList = std::vector<Engine::Ref<LevelBrick>>;

}  // namespace Kestrune::LevelBuilder
