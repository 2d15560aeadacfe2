/*
 * Plays whole sequences of screens and checks the tutorial hands, hints, ads, rewards, keys and
 * substitute levels met on the way. A test seeds the save at launch, pushes buttons or lets
 * m_Player make moves, then reads the scene, the player's data and the logged events. The helpers
 * wait for an ad to be ready before the tap and let the screens settle after it, so a test can go
 * straight on. Retries and ad requests add up within a launch, so the order of steps in a test
 * decides what later steps see.
 */
#include <numeric>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/play/CollectibleKey.h"
#include "game/play/ZUBAdManager.h"
#include "journeys/screens/ScreensTest.h"
#include "mobile/ads/BaseRewardedAd.h"
#include "mobile/core/BuildSettings.h"
#include "sdk/ads/Mediation.h"

namespace {

using namespace Engine;
using namespace tarnwick::ZUB;
using Authoring::AutoPlayer;
using Data::PlayerData;
using testing::ElementsAre;
using Testing::IsAdOnScreen;

class Flows : public Testing::ScreensTest {
protected:
    static int LevelNumber() { return Scene::FindComponent<GameController>()->LevelIndex(); }
    static UIPieceHolder& FirstHolder() { return *AutoPlayer::ActiveLevel().WorldUI()->PieceHolders().front(); }

    static bool ShowsHints() {
        return std::ranges::any_of(Scene::FindComponents<InGamePiece>(),
                                   [](const auto& piece) { return piece->IsHint(); });
    }

    /// The text of the message that is up; empty when there is none.
    static std::string Message() {
        return Object("ErrorDisplayer/Message").ActiveSelf() ? TextOf("ErrorDisplayer/Message/Text") : "";
    }

    // Keeps the order in which the events were logged and drops those of ads, screens and the
    // like, so tests can compare the exact sequence.
    static std::vector<std::string> LevelEvents() {
        std::vector<std::string> events = Testing::LoggedEvents();
        std::erase_if(events, [](const std::string& name) { return !name.starts_with("level_"); });
        return events;
    }

    /// Returns whether an interstitial followed, and closes it.
    bool PushPastAd(std::string_view button) {
        // With an ad ready beforehand, a missing one means that the game chose not to show it, not
        // that none had loaded.
        WaitForAd(AdType::Interstitial);
        TapObject(button);
        const bool shown = IsAdOnScreen();
        if (shown) CloseAd();
        Settle();
        return shown;
    }

    void PushForVideo(std::string_view button) {
        WaitForAd(AdType::RewardedVideo);
        TapUI(button);
        WatchAd();
        Step();
        // An interstitial may follow the video on the way to the next level; left open, it would
        // cover the screens.
        if (IsAdOnScreen()) CloseAd();
        Settle();
    }

    /// Waits until the hand points at that place of the world.
    bool HandComesTo(std::string_view hand, Vec2 world) {
        // Gives the hand 2.5 seconds, since it moves between its targets. The comparison leaves
        // out depth and allows a tenth of a unit.
        return RunUntil(
            [&] {
                return Object(hand).ActiveSelf() &&
                       glm::distance(Vec2(Object(hand).GetTransform().Position()), world) < 0.1f;
            },
            2.5);
    }

    // The player has no clock of its own: it advances the game through this fixture's Step.
    AutoPlayer m_Player{[this] { Step(); }};
};

TEST_F(Flows, ANewPlayerConsentsAndWinsTheFirstLevelsByFollowingTheHands) {
    Start();
    Scene::Load("scenes/Loading");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindObject("AcceptButton")); }));
    EXPECT_EQ(Get<Image>("Welcome/Sheet/Logo").GetSprite(), Assets::Load<Sprite>("art/logo"));
    RunFor(1.0);
    TapObject("AcceptButton");
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(Scene::FindComponent<Level>()); }));

    EXPECT_TRUE(HandComesTo("MovingHand", FirstHolder().GetTransform().Position()));
    EXPECT_TRUE(HandComesTo("MovingHand", Arena::Center()->Position()));
    // A move is the index of the piece, its rotation and its distance from the arena's centre
    // along x; here the piece drops in the middle.
    m_Player.Make({0, FirstHolder().Piece()->Rotation(), 0.f});
    EXPECT_FALSE(Object("MovingHand").ActiveSelf());
    ASSERT_TRUE(m_Player.AwaitVerdict().Won());
    Settle();
    // Longer than the 25 seconds after which an interstitial is due on later levels, yet the first
    // win must pass without one.
    RunFor(30.0);
    EXPECT_FALSE(PushPastAd("WinCanvas/Next"));

    EXPECT_EQ(TextOf("Column/Title"), "Level 2");
    const auto button = FirstHolder().Rotator()->GetComponent<SpriteRenderer>();
    EXPECT_TRUE(HandComesTo("RotatingHand", button->GetTransform().Position()));
    // The turn button blinks, so white has to come up once within 0.6 seconds rather than be there
    // at this very frame.
    EXPECT_TRUE(RunUntil([&] { return button->GetColor() == Color::White(); }, 0.6));
    m_Player.Turn({0, Data::PieceRotation::_270});
    // Once the piece stands right, the other hand takes over and points one unit left of the
    // centre, which is where the next move drops it.
    EXPECT_TRUE(HandComesTo("MovingHand", Arena::Center()->Position() - Vec3(1.f, 0.f, 0.f)));
    EXPECT_FALSE(Object("RotatingHand").ActiveSelf() || button->GetColor() == Color::White());
    m_Player.Make({0, Data::PieceRotation::_270, -1.f});
    ASSERT_TRUE(m_Player.AwaitVerdict().Won());
    Settle();
    PushPastAd("WinCanvas/Next");

    // Level 3 still teaches, but through the blinking button alone, without a hand.
    EXPECT_TRUE(FirstHolder().Tutorializing());
    EXPECT_FALSE(Object("RotatingHand").ActiveSelf() || Object("MovingHand").ActiveSelf());
    // Level 3 is on screen by now but has not logged a start yet, so the list ends with the second
    // success.
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_success", "level_start", "level_success"));
}

TEST_F(Flows, TheTurnButtonBlinksOnLevelsThreeAndFiveUntilTheFirstPieceStandsRight) {
    using enum Data::PieceRotation;
    // Turns the first piece to a wrong rotation, which must keep the tutorial going, and then to
    // the right one, which must end it and give the button its palette colour back.
    const auto blinksUntil = [this](Data::PieceRotation wrong, Data::PieceRotation right) {
        EXPECT_TRUE(FirstHolder().Tutorializing());
        m_Player.Turn({0, wrong});
        RunFor(0.6);
        EXPECT_TRUE(FirstHolder().Tutorializing());
        m_Player.Turn({0, right});
        EXPECT_FALSE(FirstHolder().Tutorializing());
        EXPECT_EQ(FirstHolder().Rotator()->GetComponent<SpriteRenderer>()->GetColor(),
                  Data::DataManager::EquippedArtPalette()->RotateButtonColor);
        EXPECT_FALSE(Object("RotatingHand").ActiveSelf() || Object("MovingHand").ActiveSelf());
    };

    Launch(PlayerData{.Level = 3});
    blinksUntil(_0, _270);
    Win();
    PushPastAd("WinCanvas/Next");
    // Level 4 lies between the two tutorial levels and must not blink.
    EXPECT_FALSE(FirstHolder().Tutorializing());
    Win();
    PushPastAd("WinCanvas/Next");
    EXPECT_EQ(TextOf("Column/Title"), "Level 5");
    blinksUntil(_90, _0);
}

TEST_F(Flows, ALossOnLevelTwoOffersOnlyARetryWhichBringsBackTheHandAndShowsHints) {
    Launch(PlayerData{.Level = 2});
    // Drops the piece unturned and on the wrong side; the winning move on this level is 270
    // degrees at -1.
    m_Player.Make({0, Data::PieceRotation::_0, 1.f});
    ASSERT_EQ(m_Player.AwaitVerdict().verdict, Level::VictoryState::Lose);
    Settle();
    EXPECT_FALSE(IsShown("LoseCanvas/Skip"));
    EXPECT_EQ(Get<LineRenderer>("ToLeft").SharedMaterial()->GetColor(),
              Data::DataManager::EquippedArtPalette()->DottedLineColorKO);
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_fail"));

    PushPastAd("LoseCanvas/Retry");
    // One loss is enough for hints on the retry, and the tutorial hand starts over with them.
    EXPECT_TRUE(LevelNumber() == 2 && ShowsHints() && Object("RotatingHand").ActiveSelf());
    m_Player.Make({0, Data::PieceRotation::_270, -1.f});
    // The hints go as soon as a piece is played, before the level is decided.
    EXPECT_FALSE(ShowsHints());
    EXPECT_TRUE(m_Player.AwaitVerdict().Won());
    Settle();
    PushPastAd("WinCanvas/Next");
    EXPECT_FALSE(ShowsHints());
}

TEST_F(Flows, RetriesInPlayShowHintsFromTheSecondOnUnlessHintsAreOff) {
    Launch(PlayerData{.Level = 7});
    // In play, the first retry is still free of hints: on level 7 they appear with the second.
    PushPastAd("Column/Retry");
    EXPECT_FALSE(ShowsHints());
    PushPastAd("Column/Retry");
    EXPECT_TRUE(ShowsHints());

    Push("Column/Settings");
    Push("Content/Hints");
    Push("SettingsCanvas/Menu/Content/Close");
    ASSERT_FALSE(Player().HintsEnabled);
    // A loss followed by a retry would bring hints, as it does on level 2, so their absence here
    // comes from the setting.
    Lose();
    PushPastAd("LoseCanvas/Retry");
    EXPECT_FALSE(ShowsHints());
}

TEST_F(Flows, ALevelReachedThroughTheChallengeMenuIsAFirstAttempt) {
    Launch(PlayerData{.Level = 7, .IsEligibleToChallenge = true, .LastCompletedChallengeLevel = 8});
    Lose();
    PushPastAd("LoseCanvas/Retry");
    // Makes sure that level 7 counts as retried, so that the checks on level 8 can show that
    // nothing of it is carried over.
    ASSERT_TRUE(ShowsHints());
    Win();
    Push("WinCanvas/Challenges");
    Push("ChallengeCanvas/Menu/Content/Close");
    EXPECT_EQ(TextOf("Column/Title"), "Level 8");
    EXPECT_FALSE(ShowsHints() || IsShown("Column/Skip"));

    // A challenge of the same number as the player's level is still another level.
    Push("Column/Challenges");
    Push("Row2/Fourth/Completed");
    ASSERT_EQ(TextOf("Column/Title"), "Challenge 8");
    // This retry belongs to challenge 8. Counted by number alone, it would make level 8 look
    // retried and bring up its skip button.
    PushPastAd("Column/Retry");
    Push("Column/Home");
    Push("ChallengeCanvas/Menu/Content/Close");
    EXPECT_EQ(TextOf("Column/Title"), "Level 8");
    EXPECT_FALSE(ShowsHints() || IsShown("Column/Skip"));
}

TEST_F(Flows, InterstitialsComeAtEveryThirdRequestOrAfterTwentyFiveSeconds) {
    Launch(PlayerData{.Level = 7, .LastCompletedChallengeLevel = 2});
    std::vector<bool> shown;
    for (int retry = 0; retry < 7; ++retry) shown.push_back(PushPastAd("Column/Retry"));
    // The third and sixth requests show an ad. The seventh starts a new count of three, so the ad
    // after the 25 seconds below comes from the time and not from the count.
    EXPECT_THAT(shown, ElementsAre(false, false, true, false, false, true, false));
    RunFor(25.0);
    EXPECT_TRUE(PushPastAd("Column/Retry"));

    Push("Column/Challenges");
    Push("Row1/Second/Completed");
    ASSERT_EQ(TextOf("Column/Title"), "Challenge 2");
    RunFor(30.0);
    // A challenge is more patient: even after 30 seconds, eight retries pass without an ad and the
    // ninth shows one.
    for (int retry = 1; retry <= 9; ++retry) EXPECT_EQ(PushPastAd("Column/Retry"), retry == 9);
}

TEST_F(Flows, BothSkipsMoveOnOneLevelForAVideoThatIsWatchedToItsEnd) {
    Launch(PlayerData{.Level = 7});
    Lose();
    WaitForAd(AdType::RewardedVideo);
    TapUI("LoseCanvas/Skip");
    // Closes the video before its end, so the level must stay 7 and a message must say why.
    CloseAd();
    Step();
    EXPECT_EQ(Message(), "Watch the whole video to get the reward.");
    EXPECT_EQ(Player().Level, 7);
    // The message goes away by itself within this time.
    RunFor(2.2);
    EXPECT_EQ(Message(), "");

    PushForVideo("LoseCanvas/Skip");
    EXPECT_TRUE(Player().Level == 8 && LevelNumber() == 8 && !IsShown("LoseCanvas"));

    // The skip button in play is not there on a first attempt, so one retry has to come first.
    PushPastAd("Column/Retry");
    PushForVideo("Column/Skip");
    EXPECT_TRUE(Player().Level == 9 && LevelNumber() == 9 && !IsShown("Column/Skip"));
}

TEST_F(Flows, AVideoThatIsNotReadyGivesAMessageAndOneThatIsAskedForTwicePaysOnce) {
    Start();
    // Must be set before the game is entered, so that its first load of a video fails and the
    // first request finds none ready.
    Sdk::Mediation::FailLoads(Sdk::Mediation::Format::Rewarded, 1);
    EnterGame(PlayerData{.Level = 7});
    int rewards = 0;
    const auto ask = [&] { Ads::ZUBAdManager::ShowRewardedAdRoutine([&] { ++rewards; }, "skip_ingame"); };
    ask();
    EXPECT_EQ(Message(), "No video right now. Try again soon.");

    WaitForAd(AdType::RewardedVideo);
    ask();
    // The second request comes before the first has been answered; one watched video must still
    // call the reward once.
    ask();
    WatchAd();
    Settle();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Message(), "");
}

TEST_F(Flows, AVideoThatIsRefusedLeavesNothingWaitingAndIsNotCalledUnwatched) {
    Start();
    Kestrune::MobileToolkit::BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild = true;
    EnterGame(PlayerData{.Level = 7});
    WaitForAd(AdType::RewardedVideo);
    const auto& onClose = Kestrune::MobileToolkit::Ads::BaseRewardedAd::OnAfterClose;
    // The count before any request is the measure: a refused one that left its listener behind
    // would raise it, and a later video could then pay for it.
    const std::size_t listeners = onClose.SubscriberCount();
    // The second round shows that closing the dialog leaves the game ready to refuse again in the
    // same way.
    for (int request = 0; request < 2; ++request) {
        Ads::ZUBAdManager::ShowRewardedAdRoutine([] { ADD_FAILURE(); }, "skip_ingame");
        EXPECT_EQ(onClose.SubscriberCount(), listeners);
        Settle();
        EXPECT_EQ(Message(), "");
        Push("Dialog/Sheet/Button0");
    }
}

class VideoReward : public Flows, public testing::WithParamInterface<Testing::VideoButton> {};

TEST_P(VideoReward, ChangesTheLevelAndTheScreensOnlyOnceTheVideoHasClosed) {
    const Testing::VideoButton& video = GetParam();
    Launch(video.save);
    ReachVideoButton(video);
    // The reference turns false once its level is destroyed, which tells a reload from a level
    // that is still the same.
    const Ref<Level> played = Scene::FindComponent<Level>();
    TapUI(video.button);
    ASSERT_TRUE(RunUntil([] { return Object("Rewarded/Card/Earned").ActiveSelf(); }));
    // The reward is earned but the video is still up; half a second gives a reload that comes too
    // early the time to show.
    RunFor(0.5);
    EXPECT_TRUE(played) << "Reloaded behind the video";
    EXPECT_EQ(IsShown("LoseCanvas"), video.afterALoss);

    WatchAd();
    Step();
    if (IsAdOnScreen()) CloseAd();
    Settle();
    // Now the level must have been replaced, for a help as well as for a skip.
    EXPECT_FALSE(played);
    EXPECT_FALSE(IsShown("LoseCanvas"));
}

INSTANTIATE_TEST_SUITE_P(Placements, VideoReward, testing::ValuesIn(Testing::SkipsAndHelps()),
                         [](const auto& video) { return video.param.placement; });

TEST_F(Flows, AKeyIsPickedUpOnceAndProgressSurvivesARestart) {
    RunEarlierLaunch([this] {
        EnterGame(PlayerData{.Level = 12});
        ASSERT_TRUE(Scene::FindComponent<CollectibleKey>());
        const Levels::LevelPlan plan = Levels::LoadLevelPlan("Level_12");
        // Plays the intended moves one by one and stops at the first that gets the key, so the
        // retry below comes before the level is won.
        for (const Authoring::Move& move : Authoring::IntendedMoves(plan)) {
            m_Player.Make(move);
            if (RunUntil([] { return Player().Keys > 0; }, 3.0)) break;
        }
        ASSERT_EQ(Player().Keys, 1);
        PushPastAd("Column/Retry");
        // The reloaded level 12 must not offer its key a second time, or retries would give keys
        // without end.
        EXPECT_FALSE(Scene::FindComponent<CollectibleKey>());
        Win();
    });
    // Started without a save of its own, this launch reads what the earlier one has written.
    Launch();
    EXPECT_TRUE(LevelNumber() == 13 && Player().Keys == 1 && Player().CanSpawnNewKey);
    EXPECT_FALSE(Scene::FindComponent<CollectibleKey>());
}

TEST_F(Flows, KeysLieOnNormalLevelsAboveTenWhoseNumberEndsInTwoFiveOrEight) {
    std::vector<int> levels(30);
    std::iota(levels.begin(), levels.end(), 1);
    // The numbers beyond 30 try the same endings with three, four and six digits, and on levels
    // past the last one with a file.
    levels.insert(levels.end(), {101, 102, 104, 105, 107, 108, 110, 998, 1000, 1002, 1005, 1009, 100015});
    const std::set<int> withKey = {12, 15, 18, 22, 25, 28, 102, 105, 108, 998, 1002, 1005, 100015};

    Launch(PlayerData{.Level = 1});
    auto& controller = *Scene::FindComponent<GameController>();
    for (const int level : levels) {
        // Loads each level directly instead of winning up to it; the number alone must decide,
        // since no key is picked up in between.
        controller.LoadLevel(level, false);
        Step(2);
        EXPECT_EQ(static_cast<bool>(Scene::FindComponent<CollectibleKey>()), withKey.contains(level)) << level;
    }
}

TEST_F(Flows, ALevelPastTheLastIsTheSameMirroredOneAtEveryTry) {
    const auto drawsMirrored = [](int level) {
        RandomGenerator random(level);
        // The result is not needed, but the draw is: the game picks the substitute's number first,
        // so the mirroring comes from the second value.
        random.Range(4, 105);
        return random.Value() > 0.5f;
    };
    // Searches upward from 105 for a number whose second draw is above 0.5, so that the test is
    // sure to meet a mirrored level.
    int level = 105;
    while (!drawsMirrored(level)) ++level;
    // Reduces a plan to shape names and start rotations, in the same form and order as the pieces
    // read from the holders on screen.
    const auto offered = [](const Levels::LevelPlan& plan) {
        std::vector<std::pair<std::string, Data::PieceRotation>> pieces;
        for (const auto& piece : plan.Offered()) pieces.emplace_back(piece.shape->Name(), piece.startRotation);
        return pieces;
    };
    const auto shown = [] {
        std::vector<std::pair<std::string, Data::PieceRotation>> pieces;
        for (const auto& holder : AutoPlayer::ActiveLevel().WorldUI()->PieceHolders())
            pieces.emplace_back(holder->Piece()->Shape()->Name(), holder->Piece()->Rotation());
        return pieces;
    };

    Launch(PlayerData{.Level = level});
    RandomGenerator random(level);
    const auto substitute = Levels::LoadLevelPlan("Level_" + std::to_string(random.Range(4, 105)));
    // A plan that looked the same when mirrored would let the next checks pass without proving
    // anything.
    ASSERT_NE(offered(substitute), offered(substitute.Mirrored()));
    EXPECT_EQ(shown(), offered(substitute.Mirrored()));
    PushPastAd("Column/Retry");
    // The retry draws again from the same seed, the level's number, and so must arrive at the same
    // pieces.
    EXPECT_EQ(shown(), offered(substitute.Mirrored()));
    Win();
    EXPECT_EQ(Player().Level, level + 1);
}

}  // namespace
