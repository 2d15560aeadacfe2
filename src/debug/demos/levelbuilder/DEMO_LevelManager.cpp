/*
 * Swaps the shown level for another one, and keeps the texts and the tick in step with it. The
 * four spawn methods run DeleteLevel, make a level and end in Present, which records it as the
 * current one. Stepping or picking a seed goes through Rebuild to the same path. The tour differs:
 * its levels are built elsewhere, and its event brings them to Present.
 */
#include "debug/demos/levelbuilder/DEMO_LevelManager.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "templates/levelbuilder/LevelBuilderUtils.h"

namespace Kestrune::LevelBuilder::Demo {

using namespace Engine;

void DEMO_LevelManager::Describe(Fields<DEMO_LevelManager>& fields) {
    fields.Add("m_DefaultTemplateLevel", &DEMO_LevelManager::m_DefaultTemplateLevel);
    fields.Add("m_BonusTemplateLevel", &DEMO_LevelManager::m_BonusTemplateLevel);
    fields.Add("m_Seed", &DEMO_LevelManager::m_Seed);
    fields.Add("m_DefaultLevelBuilder", &DEMO_LevelManager::m_DefaultLevelBuilder);
    fields.Add("m_BonusLevelBuilder", &DEMO_LevelManager::m_BonusLevelBuilder);
    fields.Add("m_DefaultTemplateLevelButton", &DEMO_LevelManager::m_DefaultTemplateLevelButton);
    fields.Add("m_DefaultProceduralLevelButton", &DEMO_LevelManager::m_DefaultProceduralLevelButton);
    fields.Add("m_BonusTemplateLevelButton", &DEMO_LevelManager::m_BonusTemplateLevelButton);
    fields.Add("m_BonusProceduralLevelButton", &DEMO_LevelManager::m_BonusProceduralLevelButton);
    fields.Add("m_Tour", &DEMO_LevelManager::m_Tour);
    fields.Add("m_SeedText", &DEMO_LevelManager::m_SeedText);
    fields.Add("m_BricksText", &DEMO_LevelManager::m_BricksText);
    fields.Add("m_Tick", &DEMO_LevelManager::m_Tick);
}

void DEMO_LevelManager::OnCreate() {
    m_DefaultTemplateLevelButton->OnClick.Subscribe(this, &DEMO_LevelManager::SpawnDefaultTemplateLevel);
    m_DefaultProceduralLevelButton->OnClick.Subscribe(this, &DEMO_LevelManager::SpawnDefaultProceduralLevel);
    m_BonusTemplateLevelButton->OnClick.Subscribe(this, &DEMO_LevelManager::SpawnBonusTemplateLevel);
    m_BonusProceduralLevelButton->OnClick.Subscribe(this, &DEMO_LevelManager::SpawnBonusProceduralLevel);
    // Takes over the tour's seed, so stepping afterwards goes on from there. DeleteLevel must not
    // be called here, as it would stop the tour.
    m_Tour->TestTriggered.Subscribe(this, [this] {
        m_Seed = static_cast<std::uint32_t>(m_Tour->CurrentSeed());
        Present(m_DefaultLevelBuilder->InstantiatedLevel(), *m_DefaultProceduralLevelButton);
    });
}

void DEMO_LevelManager::DeleteLevel() {
    m_Tour->StopTest();
    // There is no level yet when OnStart spawns the first one.
    if (!m_CurrentLevel) return;
    // Hidden now, or this frame would show both levels.
    m_CurrentLevel->SetActive(false);
    Destroy(m_CurrentLevel);
}

// Works on a copy, so deleting the level leaves the original ready for the next press.
void DEMO_LevelManager::SpawnHandMade(Ref<SceneObject> original, Button& source) {
    DeleteLevel();
    const Ref<SceneObject> level = Instantiate(original, GetTransform());
    level->GetComponent<LevelBrickPlacer>()->PlaceBricks();
    Present(level, source);
}

void DEMO_LevelManager::SpawnBuilt(LevelBuilder& builder, Button& source) {
    DeleteLevel();
    Present(builder.CreateLevel(m_Seed, GetTransform(), true), source);
}

// The sum is made in 64 bits so that it is clamped and cannot wrap: from seed 1 a step of -1 stays
// at 1, and from 4294967295 a step of 1 stays there.
void DEMO_LevelManager::StepSeed(int step) {
    Rebuild(static_cast<std::uint32_t>(Clamp<std::int64_t>(std::int64_t{m_Seed} + step, 1, UINT32_MAX)));
}

void DEMO_LevelManager::PickRandomSeed() {
    Rebuild(LevelBuilderUtils::GenerateRandomSeed());
}

// The seed must be stored first, as the builders read it from the field. After a hand-made bonus
// level, this shows a built bonus level.
void DEMO_LevelManager::Rebuild(std::uint32_t seed) {
    m_Seed = seed;
    m_ShowsBonus ? SpawnBonusProceduralLevel() : SpawnDefaultProceduralLevel();
}

// DeleteLevel also stops a tour that is under way, so pressing again starts over.
void DEMO_LevelManager::StartTour() {
    DeleteLevel();
    m_Tour->ResetTest();
    m_Tour->StartTest();
}

void DEMO_LevelManager::Present(Ref<SceneObject> level, Button& source) {
    m_CurrentLevel = level;
    // The button alone tells which bricks are shown, and Rebuild relies on the answer.
    m_ShowsBonus = m_BonusTemplateLevelButton == source || m_BonusProceduralLevelButton == source;
    // Keeping the local placement gives the tick the same offset on whichever button it sits.
    m_Tick->SetParent(source.GetTransform(), Keep::Local);
    m_SeedText->SetText(std::to_string(m_Seed));

    std::vector<std::string> types;
    for (const Ref<LevelBrick> brick : level->GetComponent<LevelBrickPlacer>()->LevelBricks()) {
        // Bonus bricks are named through the default builder's enum too, so both builders need to
        // share one. The text then reads like "Start › Straight › End".
        types.push_back(EnumName(*m_DefaultLevelBuilder->LevelBrickEnumType(), brick->LevelBrickTypeIndex()));
    }
    m_BricksText->SetText(fmt::format("{}", fmt::join(types, " › ")));
}

}  // namespace Kestrune::LevelBuilder::Demo
