#pragma once

#include <string>
#include <vector>

#include "engine/core/Records.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Text.h"
#include "game/Register.h"
#include "game/authoring/AutoPlayer.h"
#include "game/authoring/Playtest.h"
#include "game/data/DataManager.h"
#include "game/levels/LevelFile.h"
#include "game/play/GameController.h"
#include "game/ui/BaseCanvas.h"
#include "game/ui/UIController.h"
#include "mobile/MobileTest.h"
#include "support/UIAids.h"

namespace Testing {

/// A button that asks for a rewarded video, and the way to it from a game started with `save`.
struct VideoButton {
    const char* placement;  ///< A name for the case.
    tarnwick::ZUB::Data::PlayerData save;
    std::vector<std::string> toTheButton;  ///< The buttons pushed on the way.
    bool afterALoss;                       ///< Whether the level is lost on the way.
    const char* button;
};

/// The skips and the helps, on the in-game screen and on the lose screen: a normal level for a skip, and a completed
/// challenge for a help.
inline const std::vector<VideoButton>& SkipsAndHelps() {
    static const tarnwick::ZUB::Data::PlayerData level7{.Level = 7},
        afterChallenge2{.Level = 5, .IsEligibleToChallenge = true, .LastCompletedChallengeLevel = 2};
    static const std::vector<std::string> toChallenge2{"Column/Challenges", "Row1/Second/Completed"};
    static const std::vector<VideoButton> buttons{
        {"InGameSkip", level7, {"Column/Retry"}, false, "Column/Skip"},
        {"InGameHelp", afterChallenge2, toChallenge2, false, "Column/Skip"},
        {"LoseSkip", level7, {}, true, "LoseCanvas/Skip"},
        {"LoseHelp", afterChallenge2, toChallenge2, true, "LoseCanvas/Skip"},
    };
    return buttons;
}

/// The real game, driven by pointer events. A test also fails when it ends with an input lock held.
class ScreensTest : public MobileTest {
protected:
    using PlayerData = tarnwick::ZUB::Data::PlayerData;

    explicit ScreensTest(std::vector<Engine::RegisterFunction> modules = {tarnwick::ZUB::Register})
        : MobileTest(std::move(modules)) {}

    void SetUp() override {}

    void TearDown() override {
        EXPECT_THAT(tarnwick::ZUB::UI::UIController::Locks(), testing::IsEmpty());
        MobileTest::TearDown();
    }

    /// Starts the game past its loading screen, with this save or else with what an earlier launch left.
    void Launch(const std::optional<PlayerData>& save = {}) {
        Start();
        EnterGame(save);
    }

    void EnterGame(const std::optional<PlayerData>& save = {}) {
        if (save) {
            AnswerConsent();
            Engine::Preferences::SetString(PlayerData::PREFS_KEY, Engine::ToXml(*save, "PlayerData"));
        }
        StartServices();
        Engine::Scene::Load("scenes/Game");
        Settle();
    }

    static PlayerData& Player() { return tarnwick::ZUB::Data::DataManager::PlayerData(); }
    static bool IsShown(std::string_view path) { return tarnwick::ZUB::UI::BaseCanvas::IsObjectActive(Object(path)); }
    static const std::string& TextOf(std::string_view path) { return Get<Engine::Text>(path).GetText(); }

    /// Lets slides end and waits until the screens take input.
    void Settle() {
        RunFor(0.5);
        ASSERT_TRUE(RunUntil([] { return tarnwick::ZUB::UI::UIController::Locks().empty(); }));
        Step();
    }

    void Push(std::string_view path) {
        TapUI(path);
        Settle();
    }

    /// Goes from the game as entered to the button, and waits until a video is ready for it.
    void ReachVideoButton(const VideoButton& video) {
        for (const std::string& button : video.toTheButton) Push(button);
        if (video.afterALoss) Lose();
        WaitForAd(AdType::RewardedVideo);
    }

    /// Plays the loaded level to its end screen: by its solution, or with every piece dropped on the same spot.
    void Win() { ASSERT_TRUE(PlayLevel(false)); }
    void Lose() { ASSERT_FALSE(PlayLevel(true)); }

    /// Plays the loaded level as `Win` or `Lose` does, and returns whether it was won as soon as the frame of the
    /// verdict is over.
    bool PlayToVerdict(bool badly) {
        using namespace tarnwick::ZUB;
        std::vector<Authoring::Move> moves = Authoring::IntendedMoves(LoadedPlan());
        for (Authoring::Move& move : moves) move.x = badly ? 0.f : move.x;
        return Authoring::AutoPlayer([this] { Step(); }).Play(moves).Won();
    }

private:
    static tarnwick::ZUB::Levels::LevelPlan LoadedPlan() {
        using namespace tarnwick::ZUB;
        Authoring::LevelId id{Engine::Scene::FindComponent<GameController>()->LevelIndex(),
                              GameController::IsChallenge()};
        if (id.number <= Data::DataManager::LEVEL_MAX) return Levels::LoadLevelPlan(id.Name());
        Engine::RandomGenerator random(id.number);
        id.number = random.Range(GameController::FIRST_SUBSTITUTE, Data::DataManager::LEVEL_MAX + 1);
        const Levels::LevelPlan plan = Levels::LoadLevelPlan(id.Name());
        return random.Value() > 0.5f ? plan.Mirrored() : plan;
    }

    bool PlayLevel(bool badly) {
        const bool won = PlayToVerdict(badly);
        Settle();
        return won;
    }
};

}  // namespace Testing
