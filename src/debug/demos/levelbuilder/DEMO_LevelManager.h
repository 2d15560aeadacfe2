#pragma once

#include <cstdint>

#include "engine/ui/Button.h"
#include "templates/levelbuilder/LevelBuilderTesting.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Kestrune::LevelBuilder::Demo {

/// Shows one level at a time: hand-made or built from the seed, of the default bricks or the bonus ones.
class DEMO_LevelManager final : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_LevelManager>& fields);

    Engine::Ref<Engine::SceneObject> CurrentLevel() const { return m_CurrentLevel; }

    void SpawnDefaultTemplateLevel() { SpawnHandMade(m_DefaultTemplateLevel, *m_DefaultTemplateLevelButton); }
    void SpawnBonusTemplateLevel() { SpawnHandMade(m_BonusTemplateLevel, *m_BonusTemplateLevelButton); }
    void SpawnDefaultProceduralLevel() { SpawnBuilt(*m_DefaultLevelBuilder, *m_DefaultProceduralLevelButton); }
    void SpawnBonusProceduralLevel() { SpawnBuilt(*m_BonusLevelBuilder, *m_BonusProceduralLevelButton); }
    /// At the end of the frame. It also ends the tour.
    void DeleteLevel();

    /// Both build the new seed's level, of the bricks that are shown.
    void StepSeed(int step);
    void PickRandomSeed();
    /// Runs through the first seeds of the default builder.
    void StartTour();

private:
    void OnCreate() override;
    void OnStart() override { SpawnDefaultProceduralLevel(); }

    void SpawnHandMade(Engine::Ref<Engine::SceneObject> original, Engine::Button& source);
    void SpawnBuilt(LevelBuilder& builder, Engine::Button& source);
    void Rebuild(std::uint32_t seed);
    void Present(Engine::Ref<Engine::SceneObject> level, Engine::Button& source);

    Engine::Ref<Engine::SceneObject> m_DefaultTemplateLevel;
    Engine::Ref<Engine::SceneObject> m_BonusTemplateLevel;
    std::uint32_t m_Seed = 1;
    Engine::Ref<LevelBuilder> m_DefaultLevelBuilder;
    Engine::Ref<LevelBuilder> m_BonusLevelBuilder;
    Engine::Ref<Engine::Button> m_DefaultTemplateLevelButton;
    Engine::Ref<Engine::Button> m_DefaultProceduralLevelButton;
    Engine::Ref<Engine::Button> m_BonusTemplateLevelButton;
    Engine::Ref<Engine::Button> m_BonusProceduralLevelButton;
    Engine::Ref<LevelBuilderTesting> m_Tour;
    Engine::Ref<Engine::Text> m_SeedText;
    Engine::Ref<Engine::Text> m_BricksText;
    Engine::Ref<Engine::Transform> m_Tick;  ///< It sits on the button of the level that is shown.

    Engine::Ref<Engine::SceneObject> m_CurrentLevel;
    bool m_ShowsBonus = false;
};

}  // namespace Kestrune::LevelBuilder::Demo
