/*
 * Runs whole launches, from the loading scene to the game, and checks the order in which services
 * appear, what is asked of the player and when the game may begin. The fixture doesn't start the
 * runtime by itself: each test launches, then sets answers, settings and files, and only then
 * loads the scene that reads them. The manager's child objects tell which features exist, the
 * journal tells what they did, and a placeholder game scene marks the end of loading.
 */
#include "engine/platform/Network.h"
#include "engine/platform/Preferences.h"
#include "mobile/MobileTest.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/analytics/RemoteSettings.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/core/MobileToolkitManager.h"
#include "mobile/network/InternetChecker.h"

namespace {

using namespace Kestrune::MobileToolkit;
using namespace Testing;
using Analytics::AnalyticsSettings;
using Analytics::RemoteVariableType;
using Common::MobileToolkitProfile;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace RemoteSettings = Analytics::RemoteSettings;
namespace Scene = Engine::Scene;

class StartUpTest : public MobileTest {
protected:
    // Empty so that a test can run an earlier launch first or change things between the start and
    // the loading scene.
    void SetUp() override {}

    /// Stands ready at the loading scene's door, with an empty scene in the game's place.
    void Prepare() {
        // One object with a known name stands for the game: when it can be found, loading has
        // finished.
        WriteAsset("scenes/Game.json", R"({"objects": [{"name": "TheGame"}]})");
        Engine::Network::SimulateReachability(true);
    }

    void Launch() {
        // The asset and the simulated network belong to the running runtime, so they are prepared
        // after the start.
        Start();
        Prepare();
    }

    // Returns false when the game hasn't come up in the time that `RunUntil` allows, which is why
    // the result must not be ignored.
    [[nodiscard]] bool ReachesGame() {
        return RunUntil([] { return static_cast<bool>(Scene::FindObject("TheGame")); });
    }

    void LoadToGame() {
        Scene::Load("scenes/Loading");
        ASSERT_TRUE(ReachesGame());
    }

    // The names of the manager's children, in the order in which they were added, which is also
    // the order in which the features started.
    static std::vector<std::string> Features() {
        std::vector<std::string> names;
        const Engine::Transform& root = MobileToolkitManager::Instance()->GetTransform();
        for (const auto child : root.Children()) names.push_back(child->Object().Name());
        return names;
    }

    // Call it after `Launch` and before the loading scene, so that start-up finds both the file
    // and the declared variables. The defaults, 9.8 and 3, differ from the values the tests send,
    // so it can be seen which of them won.
    void WriteRemoteConfig(std::string_view text) {
        Engine::Files::Write(m_Options.dataFolder / "remote-config.json", text);
        AnalyticsSettings::GetSettings()->RemoteSettings = {{"gravity", "9.8", RemoteVariableType::Double},
                                                            {"lives", "3", RemoteVariableType::Int}};
    }
};

TEST_F(StartUpTest, AFirstLaunchAsksBeforeAnyServiceButTheAdPreStart) {
    Launch();
    Scene::Load("scenes/Loading");
    RunFor(5.0);
    // Five seconds without an answer bring only these three. The single journal entry comes from
    // the early start of the ads.
    EXPECT_THAT(Features(), ElementsAre("Native", "InternetChecker", "Ads"));
    EXPECT_EQ(Journal().size(), 1u);

    TapObject("CustomizeButton");
    EXPECT_FALSE(Scene::FindObject("Welcome"));
    // Opens and closes the ads row and its partners sheet without touching the switch, so reading
    // the details must not count as consent. Only analytics is switched on.
    TapObject("Ads/Summary");
    TapObject("Ads/Details/PartnersLink");
    TapObject("Partners/Sheet/CloseButton");
    TapObject("Ads/Summary");
    TapObject("Analytics/Top/Switch");
    TapObject("ConfirmButton");

    ASSERT_TRUE(ReachesGame());
    EXPECT_FALSE(MobileToolkitProfile::Instance().AdsConsent());
    EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
    EXPECT_THAT(Features(), ElementsAre("Native", "InternetChecker", "Ads", "GameAnalytics", "Facebook", "Adjust",
                                        "FirebaseSablecrest"));
    EXPECT_THAT(LoggedEvents(), ElementsAre("session_start", "first_connection_group", "connection_group"));
    EXPECT_EQ(Journal({{"service", "mediation"}, {"call", "consent"}, {"granted", false}}).size(), 1u);
    // Refusing consent for ads doesn't take the ads away: the mediation is told of the refusal
    // once and still has a video ready.
    EXPECT_TRUE(Ads::AdManager::IsAdReady(AdType::RewardedVideo));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(StartUpTest, WithNoSceneToLoadTheServicesStillWaitForTheFirstAnswer) {
    Launch();
    // The manager is loaded directly and has no scene to go to, so nothing but the missing answer
    // can hold the services back, however long it takes.
    LoadObjects(R"([{"template": "mobile/MobileToolkit"}])");
    RunFor(30.0);
    ASSERT_TRUE(Scene::FindObject("Welcome"));
    for (const Engine::Json& entry : Journal()) EXPECT_EQ(entry["service"], "mediation") << entry;
    EXPECT_THAT(Features(), ElementsAre("Native", "InternetChecker", "Ads"));

    TapObject("AcceptButton");
    EXPECT_THAT(Features(), ElementsAre("Native", "InternetChecker", "Ads", "GameAnalytics", "Facebook", "Adjust",
                                        "FirebaseSablecrest"));
    EXPECT_THAT(LoggedEvents(), ElementsAre("session_start", "first_connection_group", "connection_group"));
    WaitForAd(AdType::RewardedVideo);
    EXPECT_EQ(Journal({{"service", "mediation"}, {"call", "consent"}, {"granted", true}}).size(), 1u);
}

TEST_F(StartUpTest, ASecondLaunchAsksNothing) {
    // What this launch stores is found by the next one. The ASSERT inside leaves only the lambda,
    // not the test.
    RunEarlierLaunch([this] {
        Prepare();
        Scene::Load("scenes/Loading");
        Step(5);
        TapObject("AcceptButton");
        ASSERT_TRUE(ReachesGame());
    });
    Launch();
    const double registered = MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp();
    // The earlier launch wrote to the same journal, and its events must not mix with those of the
    // second.
    std::filesystem::remove(Sdk::Journal::File());

    LoadToGame();
    // `first_connection_group` belongs to the first launch alone and must not come again. The
    // attribution timestamp, too, has to stay as it was stored.
    EXPECT_THAT(LoggedEvents(), ElementsAre("session_start", "connection_group"));
    EXPECT_GT(registered, 0.0);
    EXPECT_EQ(MobileToolkitProfile::Instance().RegisteredForAttributionTimestamp(), registered);
}

TEST_F(StartUpTest, ADamagedStoredAnswerIsAskedForAgain) {
    Launch();
    // The key is stored in its binarised form, while the error has to give the readable name. The
    // damaged value is treated as no answer, so the welcome screen comes up again.
    Engine::Preferences::SetString(StringExtensions::Binarise(std::string("AskConsent")), "not base64 at all");
    Scene::Load("scenes/Loading");
    Step(5);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("AskConsent")));

    TapObject("AcceptButton");
    EXPECT_TRUE(ReachesGame());
}

// A loadable that stands still at one half until the test moves it on.
struct SlowLoadable : Engine::Component, ILoadable {
    float GetLoadingProgress() const override { return progress; }

    float progress = 0.5f;
};

TEST_F(StartUpTest, TheBarWaitsForItsTimeAndItsLoadablesAndTheSceneForTheBar) {
    Launch();
    AnswerConsent();
    // The component has to be known before the scene that names it is read.
    Engine::Registry::Current().AddComponent<SlowLoadable>();
    LoadObjects(R"([{"name": "Slow", "components": {"SlowLoadable": {}}},
                    {"template": "mobile/MobileToolkit",
                     "components": {"MobileToolkitManager": {"m_SceneToLoad": 1, "m_Loadables": ["Slow"]}}}])");
    const auto manager = MobileToolkitManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return manager->Initialized(); }));

    RunFor(0.75);
    // A quarter after 0.75 seconds: the bar alone would need three seconds, however fast the
    // services are.
    EXPECT_NEAR(manager->LoadingProgress(), 0.25f, 0.02f);
    RunFor(5.0);
    // The bar's own time is long over, but it can't pass the loadable, which stands at 0.5.
    EXPECT_EQ(manager->LoadingProgress(), 0.5f);
    Get<SlowLoadable>("Slow").progress = 1.f;
    RunFor(0.45);
    // With the loadable finished the bar still has to run its last half, so the game isn't there
    // after 0.45 seconds but is after 0.65.
    EXPECT_FALSE(Scene::FindObject("TheGame"));
    RunFor(0.2);
    EXPECT_TRUE(Scene::FindObject("TheGame"));
}

TEST_F(StartUpTest, ASecondManagerOrASecondCallStartsNothingTwice) {
    Launch();
    AnswerConsent();
    Scene::Load("scenes/Loading");
    const auto first = MobileToolkitManager::Instance();
    // Called while start-up is under way, and again below once the game has been reached. Neither
    // call may start anything.
    first->Initialize();
    ASSERT_TRUE(ReachesGame());
    first->Initialize();
    // The template brings a second manager, which has to give way to the first. The seven features
    // are those of a single start.
    StartServices();

    EXPECT_THAT(Scene::FindComponents<MobileToolkitManager>(), ElementsAre(first));
    EXPECT_EQ(Features().size(), 7u);
}

TEST_F(StartUpTest, FeaturesThatTheSettingsLeaveOutAreAbsentAndHarmless) {
    Launch();
    AnswerConsent();
    // A class name that isn't registered leaves the ads out altogether, and forcing another
    // attribution platform leaves out Adjust.
    Ads::AdSettings::GetSettings()->MainAdPlatformClassName = "No.Such.Platform";
    AnalyticsSettings::GetSettings()->ForcedAttribution_International =
        AnalyticsSettings::ForcedAttributionPlatform::Tenjin;
    LoadObjects(R"([{"template": "mobile/MobileToolkit",
                     "components": {"MobileToolkitManager": {"m_EnableInternetChecks": false}}}])");
    Step(5);

    EXPECT_THAT(Features(), ElementsAre("Native", "GameAnalytics", "Facebook", "FirebaseSablecrest"));
    EXPECT_THAT(Journal({{"service", "adjust"}}), IsEmpty());
    // Without an ad platform the calls have to return quietly with a neutral result, false or 0,
    // so that a game needn't ask first whether ads exist.
    EXPECT_FALSE(Ads::AdManager::ShowAd(AdType::Interstitial));
    EXPECT_FALSE(Ads::AdManager::WillInterstitialBeShown());
    EXPECT_EQ(Ads::AdManager::BannerYMax(), 0.f);
    Ads::AdManager::LoadAd(AdType::RewardedVideo);
    Ads::AdManager::SetMaxTriesBetweenInterstitials(3);
    // With no checker the connection counts as good although it was not tested, so nothing is held
    // back for its sake.
    EXPECT_TRUE(InternetChecker::HasHQConnection());
    EXPECT_FALSE(InternetChecker::HasTestedConnection());
}

TEST_F(StartUpTest, APoorConnectionIsReportedAndChoosesTheLightPlacement) {
    Launch();
    AnswerConsent();
    // Has to follow `Launch`, which makes the network reachable.
    Engine::Network::SimulateReachability(false);
    Ads::AdSettings::GetSettings()->EnableConnectionPlacements = true;
    LoadToGame();

    // The two entries are the first connection group and the current one, each reporting the poor
    // connection.
    EXPECT_EQ(Journal({{"service", "engine"}, {"parameters", {{"high_quality", false}}}}).size(), 2u);
    EXPECT_EQ(Journal({{"call", "load"}, {"format", "INTER"}}).at(0)["adUnit"], "zub-interstitial-light");
    // Waits past the next ping, to see that a repeated test of a dead connection doesn't turn the
    // result around.
    RunFor(InternetChecker::TIME_BETWEEN_PINGS + 5.0);
    EXPECT_FALSE(InternetChecker::HasHQConnection());
}

TEST_F(StartUpTest, APlaytestGrantsConsentAndExplainsItsMissingAds) {
    Launch();
    AnswerConsent(false, false);
    BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild = true;
    LoadToGame();

    // A playtest overrides the stored refusal. Ads stay off all the same, and a request for one
    // explains that in a dialog instead of failing silently.
    EXPECT_TRUE(MobileToolkitProfile::Instance().AnalyticsConsent());
    EXPECT_FALSE(Ads::AdManager::IsAdReady(AdType::Interstitial));
    EXPECT_FALSE(Ads::AdManager::ShowAd(AdType::RewardedVideo));
    EXPECT_EQ(Journal({{"call", "dialog"}}).at(0)["title"], "Ads disabled");
}

TEST_F(StartUpTest, RemoteValuesCountOnlyUntilTheGameStarts) {
    Launch();
    AnswerConsent();
    WriteRemoteConfig(R"({"values": {"gravity": "0.5"}, "abTest": {"id": "hints", "variant": "b"}})");
    LoadToGame();
    // The file has no "lives", which costs a warning and leaves the default of 3. The other
    // variable is still taken over.
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Variable with key lives")));
    // The game is running, so this update is turned down as a whole: 0.5 and 3 stay, and values
    // can't change under a player.
    RemoteSettings::UpdateConfig({{"gravity", "2"}, {"lives", "9"}});

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("after timeout")));
    EXPECT_EQ(RemoteSettings::GetDouble("gravity"), 0.5);
    EXPECT_EQ(RemoteSettings::GetInt("lives"), 3);
    EXPECT_EQ(Journal({{"call", "design"}, {"name", "ABTest:hints:b"}}).size(), 1u);
    // Asking for the wrong type or for an unknown name gives no value and an error. Nothing is
    // converted, not even 3 to a bool.
    EXPECT_FALSE(RemoteSettings::GetBool("lives"));
    EXPECT_FALSE(RemoteSettings::GetString("speed"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lives: Incorrect type Bool. Expected Int"),
                                          HasSubstr("Unknown variable speed")));
}

/// Holds start-up at the adapters for longer than the remote configuration takes.
struct SlowAdapter : Common::IInstantiablePlatform {
    Engine::Routine Instantiate(Engine::Ref<Engine::SceneObject>) override { co_await Engine::Seconds(1.f); }
    std::string GetName() const override { return "Slow"; }
};

TEST_F(StartUpTest, AdaptersAreAwaitedByKindAndAnEarlyRemoteConfigurationIsKept) {
    Launch();
    AnswerConsent();
    WriteRemoteConfig(R"({"values": {"gravity": 1.5, "lives": 7}})");
    // Adapters have to be added before the loading scene, which is when the manager creates them.
    MobileToolkitManager::AddInstantiablePlatform<SlowAdapter>(MobileToolkitManager::PlatformType::ExtraAds);
    Scene::Load("scenes/Loading");
    RunFor(0.8);
    // At 0.8 seconds start-up is still waiting for the slow adapter, so Firebase, which comes
    // after it, is absent and the remote settings aren't ready.
    EXPECT_THAT(Features(),
                ElementsAre("Native", "InternetChecker", "Ads", "GameAnalytics", "Facebook", "Adjust", "Slow"));
    EXPECT_FALSE(RemoteSettings::Initialized());

    ASSERT_TRUE(ReachesGame());
    // The configuration had arrived before anything could take it, and must not be lost. The value
    // is a plain number here, so both numbers and texts are accepted.
    EXPECT_EQ(RemoteSettings::GetInt("lives"), 7);
}

struct DamagedRemoteConfigTest : StartUpTest, testing::WithParamInterface<const char*> {};

TEST_P(DamagedRemoteConfigTest, GivesAWarningAndTheDefaults) {
    Launch();
    AnswerConsent();
    WriteRemoteConfig(GetParam());
    LoadToGame();

    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("remote-config.json is damaged")));
    EXPECT_EQ(RemoteSettings::GetInt("lives"), 3);
}

// A text that breaks off, a list instead of an object, a list of values, and an A/B test with an
// ID of the wrong kind. In the last case "lives" itself is well formed but the default still
// stands: a damaged file is refused as a whole, not in part.
INSTANTIATE_TEST_SUITE_P(, DamagedRemoteConfigTest,
                         testing::Values(R"({"values": {"lives": )", "[1]", R"({"values": [1]})",
                                         R"({"values": {"lives": "1"}, "abTest": {"id": 4}})"));

}  // namespace
