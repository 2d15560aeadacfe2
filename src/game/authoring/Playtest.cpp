/*
 * Runs trials of one level in the game scene. A trial picks its moves from the plan, blurs them if
 * the style asks for errors, resets the save and the scene, and lets the auto player play to a
 * verdict. The template is built once and reused by all trials, while the moves are chosen anew
 * for each.
 */
#include "game/authoring/Playtest.h"

#include "engine/platform/Preferences.h"
#include "game/data/DataManager.h"
#include "game/levels/LevelTemplate.h"
#include "game/play/GameController.h"
#include "game/ui/UIController.h"

namespace tarnwick::ZUB::Authoring {

using Data::DataManager;

namespace {

constexpr float FASTEST_PACE = 0.9f;
constexpr float SLOWEST_PACE = 2.f;

std::vector<Move> ChooseMoves(const Levels::LevelPlan& plan, Style::Solution solution,
                              Engine::RandomGenerator& random) {
    if (solution == Style::Solution::Careless) return CarelessMoves(plan, random);
    return solution == Style::Solution::Any ? Solutions(plan).Any(random) : IntendedMoves(plan);
}

}  // namespace

std::vector<LevelId> LevelId::All() {
    std::vector<LevelId> ids;
    for (int number = 1; number <= DataManager::LEVEL_MAX; ++number) ids.push_back({number, false});
    for (int number = 1; number <= DataManager::CHALLENGE_MAX; ++number) ids.push_back({number, true});
    return ids;
}

std::string LevelId::Name() const {
    return (isChallenge ? GameController::CHALLENGE_PREFIX : GameController::LEVEL_PREFIX) + std::to_string(number);
}

// Challenges are excluded whatever their number; normal levels qualify from the first substitute
// on.
bool LevelId::IsMirroredInPlay() const {
    return !isChallenge && number >= GameController::FIRST_SUBSTITUTE;
}

// The template is built from the member plan because the parameter has been moved from by then.
// This relies on `m_Plan` being declared before `m_Template`.
Playtest::Playtest(LevelId id, Levels::LevelPlan plan, std::function<void()> step)
    : m_Id(id), m_Plan(std::move(plan)), m_Step(std::move(step)), m_Template(MakeLevelTemplate(m_Plan, id.Name())) {}

void Playtest::Start(bool mirrored) {
    // The save has to go before the scene loads, so that the new scene starts without it.
    Engine::Preferences::DeleteKey(Data::PlayerData::PREFS_KEY);
    Engine::Scene::Load("scenes/Game");
    m_Step();
    Engine::Scene::FindComponent<GameController>()->LoadLevel(m_Id.number, m_Id.isChallenge, m_Template->Root(),
                                                              mirrored);
    // A frame runs before the first check, which gives the freshly loaded level a chance to take
    // its locks.
    do {
        m_Step();
    } while (!UI::UIController::Locks().empty());
}

Outcome Playtest::Trial(const Style& style, Engine::RandomGenerator& random) {
    // The moves must come from the same orientation that `Start` loads below, or they would aim at
    // the wrong columns.
    std::vector<Move> moves = ChooseMoves(style.mirrored ? m_Plan.Mirrored() : m_Plan, style.solution, random);
    // With an error of 0.3, a drop meant for x = 1 is aimed between 0.7 and 1.3.
    for (Move& move : moves) move.x += random.Range(-style.error, style.error);
    const float pace = style.error > 0.f ? random.Range(FASTEST_PACE, SLOWEST_PACE) : AutoPlayer::PACE;

    Start(style.mirrored);
    return AutoPlayer(m_Step).Play(moves, pace);
}

}  // namespace tarnwick::ZUB::Authoring
