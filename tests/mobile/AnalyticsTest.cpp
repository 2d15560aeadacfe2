#include "engine/assets/Assets.h"
#include "mobile/MobileTest.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/analytics/AnalyticsPlatform.h"
#include "mobile/analytics/AnalyticsSettings.h"
#include "mobile/analytics/QZAnalytics.h"
#include "sdk/ads/Mediation.h"
#include "sdk/analytics/Facebook.h"

namespace {

using namespace Kestrune::MobileToolkit::Analytics;
using namespace Testing;
using Kestrune::MobileToolkit::Ads::AdManager;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class AnalyticsTest : public MobileTest {
protected:
    /// The journal's lines for what `act` causes.
    std::vector<std::string> LinesOf(const std::function<void()>& act) {
        // Start-up has already written entries, so the file goes first and only what `act` causes
        // is left. No frame runs between `act` and the reading: the backends have to write within
        // the call itself. Since the lines are compared as text, the order of the members counts
        // too.
        std::filesystem::remove(Sdk::Journal::File());
        act();
        std::vector<std::string> lines;
        for (const Engine::Json& entry : Journal()) lines.push_back(entry.dump());
        return lines;
    }

    // Shows and closes one interstitial, and can be called several times in a row: each call needs
    // `ShowAd` to return true. A failed ASSERT leaves only this helper, so the test that called it
    // goes on.
    void SeeInterstitial() {
        AdManager::SetMaxTriesBetweenInterstitials(1);
        WaitForAd(AdType::Interstitial);
        ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
        CloseAd();
    }
};

TEST_F(AnalyticsTest, EachBackendGivesALevelItsOwnForm) {
    AnswerConsent();
    StartServices();

    // The order of the lines is part of the check: engine, GameAnalytics, Facebook, Firebase.
    // GameAnalytics has no parameters here. Its name is built from the progression and the level
    // padded to four digits, so 12 with "normal" becomes "normal:level_0012".
    EXPECT_THAT(
        LinesOf([] { QZAnalytics::LogLevelSuccess(12, 40, "normal"); }),
        ElementsAre(
            R"({"service":"engine","call":"event","name":"level_success","parameters":{"index":12,"score":40,"progression":"normal"}})",
            R"({"service":"gameanalytics","call":"progression","status":"complete","name":"normal:level_0012","score":40})",
            R"({"service":"facebook","call":"event","name":"level_success","parameters":{"index":12,"score":40,"progression":"normal"}})",
            R"({"service":"firebase","call":"event","name":"level_success","parameters":{"index":12,"score":40,"progression":"normal"}})"));
    EXPECT_THAT(
        LinesOf([] {
            // One event with a flag, a null and a value shows where the forms part. GameAnalytics
            // gets "gift:open" without parameters or value, only Facebook gets the 0.5, and
            // Firebase gets true as 1 and null as an empty text.
            QZAnalytics::LogEvent("gift_open", {{"rare", true}, {"note", {}}}, 0.5f);
        }),
        ElementsAre(
            R"({"service":"engine","call":"event","name":"gift_open","parameters":{"rare":true,"note":null}})",
            R"({"service":"gameanalytics","call":"design","name":"gift:open"})",
            R"({"service":"facebook","call":"event","name":"gift_open","valueToSum":0.5,"parameters":{"rare":true,"note":null}})",
            R"({"service":"firebase","call":"event","name":"gift_open","parameters":{"rare":1,"note":""}})"));

    // Without a score and a progression those members are left out instead of being sent empty.
    // Five digits exceed the padding, and 12345 is kept whole.
    const auto bare = LinesOf([] { QZAnalytics::LogLevelFailed(12345); });
    EXPECT_THAT(bare.at(0), testing::EndsWith(R"({"index":12345}})"));
    EXPECT_THAT(bare.at(1), testing::EndsWith(R"("fail","name":"level_12345"})"));
    // Three dimensions are one too many: "a:b:c" is cut to "a:b" with a warning, and the level is
    // still sent.
    EXPECT_THAT(LinesOf([] { QZAnalytics::LogLevelStarted(7, "a:b:c"); }).at(1), HasSubstr(R"("a:b:level_0007")"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("more than 2 dimensions")));
}

TEST_F(AnalyticsTest, AnAdReachesEveryServiceAndNoSecretReachesTheJournal) {
    AnswerConsent();
    StartServices();
    WaitForAd(AdType::RewardedVideo);
    AdManager::ShowAd(AdType::RewardedVideo, "skip_lose");
    WatchAd();

    // `parameters` is compared as a whole, so an extra or missing member in the view fails, while
    // members of an entry that a pattern below doesn't list are ignored. The Adjust token is
    // looked for by its mark, because the plain token must not be in the journal.
    const Engine::Json view = {{"placement", "skip_lose"}, {"count", 1}, {"network", "house"}};
    const auto settings = AnalyticsSettings::GetSettings();
    const Engine::Json expected[] = {
        {{"service", "engine"}, {"name", "ad_rewarded_show"}, {"parameters", view}},
        {{"service", "facebook"}, {"name", "ad_rewarded_show"}, {"parameters", view}},
        {{"service", "firebase"}, {"name", "ad_rewarded_show"}, {"parameters", view}},
        {{"service", "firebase"}, {"name", "ad_impression"}},
        {{"service", "gameanalytics"}, {"action", "show"}, {"type", "rewarded_video"}, {"placement", "skip_lose"}},
        {{"service", "gameanalytics"}, {"call", "impression"}},
        {{"service", "adjust"}, {"call", "track"}, {"token", Sdk::Journal::Mark(settings->Adjust_RewardedShowEvent)}},
        {{"service", "adjust"}, {"call", "revenue"}, {"currency", "USD"}, {"unit", "zub-rewarded"}},
    };
    // Exactly one entry per pattern, so a service that is told twice fails the test just like one
    // that is not told.
    for (const Engine::Json& pattern : expected) EXPECT_EQ(Journal(pattern).size(), 1u) << pattern;

    const std::string key =
        Kestrune::MobileToolkit::Ads::AdSettings::GetSettings()->GetSettingsAsString("m_AppKey", "");
    // The whole file is searched, start-up included, since a key or token could be written when a
    // service is initialized as well as when an ad is shown.
    for (const std::string& secret : {key, settings->Adjust_AppToken, settings->Adjust_RewardedShowEvent}) {
        EXPECT_THAT(*Engine::Files::Read(Sdk::Journal::File()), Not(HasSubstr(secret)));
    }
}

TEST_F(AnalyticsTest, OnlyTheFirstThreeInterstitialsAreOnTheCriticalPath) {
    AnswerConsent();
    StartServices();
    // One more than the critical path holds, so that the fourth shows where it ends.
    for (int ad = 0; ad < 4; ++ad) SeeInterstitial();

    std::vector<std::string> steps;
    for (const auto& entry : Journal({{"call", "progression"}})) {
        steps.push_back(entry["status"].get<std::string>() + " " + entry["name"].get<std::string>());
    }
    EXPECT_THAT(steps, ElementsAre("start critical_inter:1", "complete critical_inter:1", "start critical_inter:2",
                                   "complete critical_inter:2", "start critical_inter:3", "complete critical_inter:3"));
    // The ordinary show event is not limited to three: the fourth entry, at index 3, has count 4,
    // so the count starts at 1.
    EXPECT_EQ(Journal({{"service", "engine"}, {"name", "ad_interstitial_show"}}).at(3)["parameters"]["count"], 4);
}

TEST_F(AnalyticsTest, AnInterstitialThatFailsToShowLeavesTheCriticalPathAlone) {
    AnswerConsent();
    StartServices();
    AdManager::SetMaxTriesBetweenInterstitials(1);
    WaitForAd(AdType::Interstitial);
    // The failure comes after the call: `ShowAd` still returns true, and only the second that
    // follows shows that no ad came up.
    Sdk::Mediation::FailShows(Sdk::Mediation::Format::Interstitial, 1);
    ASSERT_TRUE(AdManager::ShowAd(AdType::Interstitial));
    RunFor(1.0);
    ASSERT_FALSE(IsAdOnScreen());
    EXPECT_THAT(Journal({{"name", "ad_critical_inter_closed"}}), IsEmpty());
    EXPECT_THAT(Journal({{"call", "progression"}}), IsEmpty());

    // The next interstitial gets index 1, so the failed one used up no step of the path.
    SeeInterstitial();
    const auto closes = Journal({{"name", "ad_critical_inter_closed"}});
    // Three entries because engine, Facebook and Firebase keep the event's name as it is.
    // GameAnalytics writes its underscores as colons, as in "gift:open", and doesn't match.
    ASSERT_EQ(closes.size(), 3u);
    for (const Engine::Json& close : closes) EXPECT_EQ(close["parameters"]["index"], 1) << close;
    EXPECT_EQ(Journal({{"call", "progression"}, {"status", "complete"}, {"name", "critical_inter:1"}}).size(), 1u);
}

TEST_F(AnalyticsTest, AfterARefusalNoBackendPassesAnEventOn) {
    // Ads are granted and only analytics is refused, so the interstitial can be shown and its
    // events have a chance to leak.
    AnswerConsent(true, false);
    StartServices();
    QZAnalytics::LogLevelStarted(1, "normal");
    SeeInterstitial();

    // These are the calls by which the services receive events and ad views. Attribution's own
    // "track" is not among them: it goes on after a refusal, as the consent tests check.
    for (const char* call : {"event", "design", "progression", "ad", "impression", "activate"}) {
        EXPECT_THAT(Journal({{"call", call}}), IsEmpty());
    }
    EXPECT_EQ(Journal({{"call", "disableSharing"}}).size(), 1u);
}

TEST_F(AnalyticsTest, StartedByAGameBeforeThePlayerAnswersItWaitsForTheAnswer) {
    QZAnalytics::Initialize();
    // Logged before any answer, this event is dropped and not held back: the list at the end has
    // only `session_start` and the later event.
    QZAnalytics::LogEvent("before_the_answer");
    RunFor(1.0);
    EXPECT_FALSE(QZAnalytics::IsInitialized());
    EXPECT_THAT(Journal(), IsEmpty());

    // The services' template isn't loaded in this test, so nothing else would bring up the welcome
    // screen.
    Engine::Instantiate(Engine::Assets::LoadTemplate("mobile/consent/Welcome"));
    TapObject("AcceptButton");
    EXPECT_TRUE(QZAnalytics::IsInitialized());
    QZAnalytics::LogEvent("after_the_answer");
    EXPECT_THAT(LoggedEvents(), ElementsAre("session_start", "after_the_answer"));
}

TEST_F(AnalyticsTest, EventsWaitForTheAppEventsServiceInOrderAndKeepTheirValue) {
    AnswerConsent();
    // Loads the same template as `StartServices` but without its five frames, which leaves
    // Facebook not yet ready when the event is logged.
    LoadObjects(R"([{"template": "mobile/MobileToolkit"}])");
    QZAnalytics::LogEvent("purchase", {}, 2.5f);
    EXPECT_THAT(Journal({{"service", "facebook"}, {"call", "event"}}), IsEmpty());

    // These frames let Facebook start and receive what was held back, with `session_start` still
    // ahead of the purchase and the value kept.
    Step(5);
    const auto events = Journal({{"service", "facebook"}, {"call", "event"}});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["name"], "session_start");
    EXPECT_EQ(events[1]["valueToSum"], 2.5);
}

TEST_F(AnalyticsTest, TheAppEventsServiceIsNotLeftWatchingTheUI) {
    AnswerConsent();
    const auto watcher = Spawn<Sdk::Facebook::CodelessEvents>();
    // The watcher has to outlive the loading done by `StartServices`, or there would be nothing
    // left to ask whether it is enabled.
    Engine::Scene::KeepAcrossLoads(watcher->Object());
    StartServices();
    EXPECT_FALSE(watcher->Enabled());
}

// Accepts the consent but throws on each event, so a failure can come from start-up's own event as
// well as from the test's.
struct BrokenBackend : AnalyticsPlatform {
    void SetConsent(bool) override {}
    void LogEvent(const std::string&, const EventData&, std::optional<float>) override {
        throw Engine::Error("broken");
    }
};

struct LastBackend : AnalyticsPlatform {
    void SetConsent(bool) override {}
    void LogEvent(const std::string& name, const EventData&, std::optional<float>) override { s_Names.push_back(name); }

    // Static because the backend is created from its registered type, where the test holds no
    // instance to ask.
    static inline std::vector<std::string> s_Names;
};

TEST_F(AnalyticsTest, ABackendThatFailsStopsNeitherTheOthersNorTheCaller) {
    // Both have to be registered before the services start. Two events follow, `session_start` and
    // `level_start`, so the broken backend gives two errors while the other one still collects
    // both names.
    Engine::Registry::Current().Add(AnalyticsPlatformType::Of<BrokenBackend>());
    Engine::Registry::Current().Add(AnalyticsPlatformType::Of<LastBackend>());
    AnswerConsent();
    StartServices();
    QZAnalytics::LogLevelStarted(1);

    EXPECT_THAT(LastBackend::s_Names, ElementsAre("session_start", "level_start"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken"), HasSubstr("broken")));
}

TEST_F(AnalyticsTest, TheJournalStaysBoundedAndKeepsItsNewestWholeLines) {
    const std::string padding(1000, 'x');
    // The size is checked after each record, since a limit kept only now and then would pass a
    // single check at the end. The padding alone comes to 700,000 characters.
    for (int number = 1; number <= 700; ++number) {
        Sdk::Journal::Record("test", "note", {{"number", number}, {"padding", padding}});
        ASSERT_LE(std::filesystem::file_size(Sdk::Journal::File()), Sdk::Journal::MAX_SIZE);
    }
    // `Journal` parses line by line, so a line cut in half by the trimming would show up here. The
    // lower bound of 100 entries rules out a journal that keeps its limit by starting over with
    // almost nothing.
    const auto entries = Journal();
    EXPECT_GT(entries.size(), 100u);
    EXPECT_EQ(entries.back()["number"], 700);
}

}  // namespace
