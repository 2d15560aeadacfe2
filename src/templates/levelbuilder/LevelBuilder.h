#pragma once

#include <cstdint>
#include <vector>

#include "templates/levelbuilder/BricksData.h"
#include "templates/levelbuilder/LevelBrickPlacer.h"

namespace Kestrune::LevelBuilder {

/// Turns a seed into a level of bricks. The same seed and assets give the same level on every device.
///
///     m_Builder->DestroyLevel();
///     m_Level = m_Builder->CreateLevel(levelNumber, GetTransform(), true);
class LevelBuilder : public Engine::Component {
public:
    /// Swaps a seed that gives a poor level for a better one.
    struct SeedOverrider {
        static void Describe(Engine::Fields<SeedOverrider>& fields);

        int DefaultSeed = 1;
        std::uint32_t NewSeed = 1;
    };

    static void Describe(Engine::Fields<LevelBuilder>& fields);

    /// Raised once the bricks are in place.
    Engine::Event<> OnBuildLevel;

    /// It leaves the level before it alone.
    virtual Engine::Ref<Engine::SceneObject> CreateLevel(std::uint32_t seed, Engine::Ref<Engine::Transform> parent,
                                                         bool addRandomInLevelBricks) = 0;
    /// Destroys the last level at once.
    virtual void DestroyLevel() { Engine::DestroyImmediate(m_InstantiatedLevel); }

    /// The seed after the overriders.
    std::uint32_t GetSeed(std::uint32_t defaultSeed) const;

    /// The last level, and its placer.
    Engine::Ref<Engine::SceneObject> InstantiatedLevel() const { return m_InstantiatedLevel; }
    Engine::Ref<Kestrune::LevelBuilder::LevelBrickPlacer> LevelBrickPlacer() const { return m_LevelBrickPlacer; }
    /// The enum that `BricksData::LevelBrickEnumAttribute` marks, or null.
    const std::type_info* LevelBrickEnumType() const { return m_LevelBrickEnumType; }

    /// A copy under the last level's placer, at the world's origin.
    Engine::Ref<LevelBrick> InstantiateLevelBrick(const LevelBrick& brick) const;
    /// These go on drawing from the last level's generator.
    void AddRandomInLevelBricks();
    void AddRandomInLevelBrick(LevelBrick& brick);

protected:
    void OnCreate() override;

    Engine::Ref<BricksData> m_BricksData;
    Engine::Ref<Engine::SceneObject> m_LevelTemplate;  ///< It holds a placer.
    Engine::Ref<Engine::SceneObject> m_InstantiatedLevel;
    Engine::Ref<Kestrune::LevelBuilder::LevelBrickPlacer> m_LevelBrickPlacer;
    SeededRandom::LehmerRandom m_LehmerRandom{1};

private:
    std::vector<SeedOverrider> m_SeedOverrider;
    const std::type_info* m_LevelBrickEnumType = nullptr;
};

}  // namespace Kestrune::LevelBuilder
