/*
 * Drives the scene fixtures/Runner through its game states, ads, rating dialog and screens, and
 * checks what listeners, the log and the input lock show. Both suite names stand for the same
 * fixture. A test opens the scene before it uses the managers, since these are found through their
 * instances; settings and stored records that the scene should read are written before it is
 * opened. Time moves only when a test steps or runs frames, so a check between two runs looks at a
 * sequence halfway.
 */
#include "support/UIAids.h"
#include "templates/core/BaseAdDisplayer.h"
#include "templates/core/ControlsManager.h"
#include "templates/core/RunnerTest.h"

namespace Testing::RunnerScene {

using Kestrune::MobileToolkit::Ads::AdManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using GameFlow = RunnerTest;
using Screens = RunnerTest;

namespace {

std::vector<std::string> LevelEvents() {
    std::vector<std::string> names = LoggedEvents();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("level_"); });
    return names;
}

}  // namespace

TEST_F(GameFlow, ARunGoesThroughItsFinaleToTheNextLevel) {
    OpenWithServices();
    std::vector<std::string> heard;
    // Notes the current level with each event, which shows whether the level had already moved
    // when the listener was called.
    const auto hear = [&](const std::string& what) {
        heard.push_back(fmt::format("{} on {}", what, Data().CurrentLevel()));
    };
    Game().OnStateChanged.Subscribe(Game(), [&](State state) { hear(Engine::EnumName(state)); });
    Game().OnWin.Subscribe(Game(), [&] { hear("won"); });
    Data().OnLevelChanged.Subscribe(Game(), [&](int) { hear("level"); });

    TapUI("Play");
    EXPECT_TRUE(Game().CanPlay());
    Game().EndLevel();
    EXPECT_TRUE(Screen("Finale").Shown());
    Game().BossFight();
    RunFor(0.6);
    Game().Win(70);

    // The state changes to WIN while the level is still 0, then the level moves to 1, and OnWin
    // comes last. A listener of OnWin that wants the level just won must therefore look one back.
    EXPECT_THAT(heard,
                ElementsAre("INGAME on 0", "END_LEVEL on 0", "BOSS_FIGHT on 0", "WIN on 0", "level on 1", "won on 1"));
    EXPECT_EQ(Game().PreviousState(), State::BOSS_FIGHT);
    EXPECT_TRUE(Screen("Win").Shown());
    EXPECT_TRUE(Game().HasWon());
    EXPECT_FALSE(Game().CanPlay());
    Game().InMenu();
    EXPECT_FALSE(Game().HasWon());
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_success"));
}

TEST_F(GameFlow, OnlyAWinMovesTheLevel) {
    OpenWithServices();
    Game().InGame();
    // InWin and InLose only change the state: play goes on and the level stays. It takes Win or
    // Lose to end the run.
    Game().InWin();
    Game().InLose();
    EXPECT_TRUE(Game().CanPlay());

    int losses = 0;
    Game().OnLose.Subscribe(Game(), [&] { ++losses; });
    Game().Lose();
    EXPECT_EQ(losses, 1);
    // InLose had already set this state, so Lose enters it a second time and the previous state
    // equals the current one.
    EXPECT_EQ(Game().PreviousState(), State::LOSE);
    EXPECT_EQ(Data().CurrentLevel(), 0);
    EXPECT_FALSE(Game().CanPlay());
    EXPECT_THAT(LevelEvents(), ElementsAre("level_start", "level_fail"));
}

TEST_F(GameFlow, AnInterstitialComesAfterTheFirstLevelsAndALockedSecond) {
    OpenWithServices();
    WaitForAd(AdType::Interstitial);
    Data().Data().Level = 2;
    // With no time limit between ads, the cap of 100 tries is the one thing that holds the ad back
    // here.
    AdManager::SetMaxTriesBetweenInterstitials(100);
    AdManager::SetMaxTimeBetweenFullScreenAds(0);
    Core::BaseAdDisplayer::RequestAd();
    EXPECT_FALSE(InputIsLocked()) << "capped";

    AdManager::SetMaxTriesBetweenInterstitials(0);
    // This goes down to level 1, where no ad is due even with both caps at zero. NextLevel below
    // returns to 2.
    Data().PreviousLevel();
    Core::BaseAdDisplayer::RequestAd();
    EXPECT_FALSE(InputIsLocked()) << "too early a level";

    Data().NextLevel();
    Core::BaseAdDisplayer::RequestAd();
    // The request locks input first and shows the ad about a second later: nothing at 0.9 s, and
    // the lock is gone again by 1.2 s.
    RunFor(0.9);
    EXPECT_FALSE(IsTappable(Object("Play")));
    EXPECT_FALSE(IsAdOnScreen());
    RunFor(0.3);
    EXPECT_FALSE(InputIsLocked());
    CloseAd();

    WaitForAd(AdType::Interstitial);
    Core::BaseAdDisplayer::RequestAd();
    EXPECT_TRUE(InputIsLocked());
    // Loads the scene anew while the request is still waiting. The lock belongs to a manager that
    // tests reach without the scene, so it has to be released by hand.
    Open();
    EXPECT_FALSE(InputIsLocked()) << "the lock outlived its scene";
}

TEST_F(GameFlow, AnAdRequestWithoutAPlatformOnlyWarns) {
    WriteAsset("KestruneConfig/Resources/MTAdSettings.json", R"({"type": "AdSettings"})");
    Open();
    Data().Data().Level = 2;
    Core::BaseAdDisplayer::RequestAd();
    EXPECT_THAT(TakeWarnings(), ElementsAre("<color=red>[AdDisplayer] ADS ARE NOT SET UP </color>"));
    EXPECT_FALSE(InputIsLocked());
}

TEST_F(GameFlow, TheFifthWinAsksForARatingUnlessTheSceneStartedThere) {
    const auto isAsking = [] { return static_cast<bool>(Engine::Scene::FindObject("RateDialog")); };
    OpenWithServices();
    // The stored record makes the next scene start at level 4. The win then reaches level 5, but
    // it is the first of that session and must not ask.
    Data().Data().Level = 4;
    Data().PrepareSaveAndStore();
    Open();
    Game().Win();
    EXPECT_FALSE(isAsking());

    // Without the record the scene starts from level 0, so the fifth win is reached by playing.
    // The loss in between does not count.
    Core::Save::Delete();
    Open();
    for (int win = 1; win <= 4; ++win) Game().Win();
    Game().Lose();
    EXPECT_FALSE(isAsking());
    Game().Win();
    EXPECT_TRUE(isAsking());
}

TEST_F(Screens, ASequenceLocksInputAndDropsRequestsUntilItEnds) {
    Open();
    TimedScreen& boss = Screen("Boss");
    boss.Hide();
    EXPECT_FALSE(InputIsLocked());

    boss.Show();
    RunFor(0.4);
    // This request comes during the show sequence and is dropped, not queued: the notes below hold
    // a single hide, from the later call.
    boss.Hide();
    Tap(ScreenPointOf(Object("Play")));
    EXPECT_EQ(Game().CurrentState(), State::MENU);
    RunFor(0.2);
    EXPECT_FALSE(InputIsLocked());

    boss.Hide();
    EXPECT_TRUE(InputIsLocked());
    RunFor(0.6);
    // The screen counts as shown from before its show animation until after its hide animation, so
    // only OnHide sees it off.
    EXPECT_THAT(boss.notes, ElementsAre("OnShow on", "_Show on", "_Hide on", "OnHide off"));

    Screen("Lose").Show();
    EXPECT_FALSE(InputIsLocked());
    EXPECT_THAT(Screen("Lose").notes, IsEmpty());
}

TEST_F(Screens, ASequenceThatFailsOrLosesItsScreenFreesInput) {
    Open();
    Screen("Boss").fails = true;
    Screen("Boss").Show();
    RunFor(0.6);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("The animation failed")));
    EXPECT_FALSE(InputIsLocked());

    Screen("Boss").Hide();
    EXPECT_TRUE(InputIsLocked());
    // The screen goes in the middle of its hide sequence, so the routine cannot reach its end and
    // the lock must be freed another way.
    Engine::Destroy(Object("Boss"));
    Step();
    EXPECT_FALSE(InputIsLocked());
    RunFor(1.0);
}

TEST_F(Screens, TapsBesideThemReachTheGame) {
    Open();
    int taps = 0;
    Kestrune::Controls::SimpleGameControls::OnTap.Subscribe(Game(), [&](Engine::Vec2) { ++taps; });
    Tap({20.f, 20.f});
    TapUI("Play");
    // The first tap hits bare screen and counts. The one on the button is taken by the UI.
    EXPECT_EQ(taps, 1);
}

}  // namespace Testing::RunnerScene
