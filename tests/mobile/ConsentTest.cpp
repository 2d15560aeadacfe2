/*
 * Walks through the consent screens as a player would and checks the stored answers, the services
 * that start and the entries in the journal. Tests either begin with a stored grant and a cleared
 * journal, or start the services unanswered so that the welcome screen comes up. The answer is
 * read back from the profile, and its effect from which services later report an event. The
 * wording tests run the same flow in several languages, to hold the texts to what the services do.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Url.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTest.h"
#include "mobile/analytics/QZAnalytics.h"
#include "mobile/consent/GDPR.h"

namespace {

using namespace Testing;
using Kestrune::MobileToolkit::Ads::AdManager;
using Kestrune::MobileToolkit::Common::MobileToolkitProfile;
using Kestrune::MobileToolkit::GDPR::GDPR;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace QZAnalytics = Kestrune::MobileToolkit::Analytics::QZAnalytics;

class ConsentTest : public MobileTest {
protected:
    void StartWithConsent() {
        AnswerConsent();
        StartServices();
        // Drops what start-up wrote, so that a test can expect an empty journal or compare the
        // whole list of events.
        std::filesystem::remove(Sdk::Journal::File());
    }

    void OpenChoices() { Engine::Instantiate(Engine::Assets::LoadTemplate("mobile/consent/Choices")); }

    void OpenManageData() {
        GDPR::ChangeGDPRSettings();
        RunFor(1.5);
    }
};

TEST_F(ConsentTest, AChangeInTheChoicesScreenTakesEffectAtOnce) {
    StartWithConsent();
    OpenChoices();
    // The switch starts at the stored grant, so one tap turns analytics off. The ads row is left
    // alone and has to keep its own stored answer when both are confirmed.
    TapObject("Analytics/Top/Switch");
    TapObject("ConfirmButton");
    QZAnalytics::LogEvent("refused");
    EXPECT_TRUE(MobileToolkitProfile::Instance().AdsConsent()) << "Its row started at the stored answer";

    OpenChoices();
    TapObject("AcceptAllButton");
    // The switch turns on at once, while the screen takes a moment longer to close: the object is
    // still there now and gone after 0.2 seconds.
    EXPECT_TRUE(Object("Analytics/Top/Switch/On").ActiveSelf());
    RunFor(0.2);
    QZAnalytics::LogEvent("granted");

    EXPECT_FALSE(Engine::Scene::FindObject("Choices"));
    EXPECT_THAT(Journal({{"name", "refused"}}), IsEmpty());
    // The name has no underscore, so GameAnalytics reports it unchanged and all four backends
    // match.
    EXPECT_EQ(Journal({{"name", "granted"}}).size(), 4u);
}

// With no stored answer both switches start off, so confirming without a touch counts as a
// refusal. It also counts as an answer, and the player isn't asked again.
TEST_F(ConsentTest, ConfirmingUntouchedChoicesOnAFirstLaunchRefusesBoth) {
    StartServices();
    TapObject("CustomizeButton");
    TapObject("ConfirmButton");

    const auto& profile = MobileToolkitProfile::Instance();
    EXPECT_TRUE(profile.HasAskedConsent());
    EXPECT_FALSE(profile.AdsConsent() || profile.AnalyticsConsent());
}

struct Wording {
    const char* language;
    const char* counted;  ///< How the texts say that ads are counted whatever the player chooses.
};

class ConsentWordingTest : public ConsentTest, public testing::WithParamInterface<Wording> {
protected:
    // The language is an option of the runtime and has to be set before `Start`, which builds the
    // texts' surroundings. This takes the place of the inherited set-up.
    void SetUp() override {
        m_Options.language = GetParam().language;
        Start();
    }
};

TEST_P(ConsentWordingTest, WithPlayStatisticsOffTheAdsAreStillCountedAsTheTextsSay) {
    StartServices();
    EXPECT_THAT(Get<Engine::Text>("Welcome/Sheet/Body").GetText(), HasSubstr(GetParam().counted));
    TapObject("CustomizeButton");
    EXPECT_THAT(Get<Engine::Text>("Analytics/Summary/Line").GetText(), HasSubstr(GetParam().counted));
    // Confirming the untouched choices refuses both kinds of consent.
    TapObject("ConfirmButton");

    WaitForAd(AdType::RewardedVideo);
    ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    CloseAd();
    // The ad is counted by attribution once although everything was refused, and no analytics
    // event goes out: this is what the texts promise.
    EXPECT_EQ(Journal({{"service", "adjust"}, {"call", "track"}}).size(), 1u);
    EXPECT_THAT(Journal({{"call", "event"}}), IsEmpty());
}

// The language code becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(, ConsentWordingTest,
                         testing::Values(Wording{"en", "counted"}, Wording{"fr", "comptées"}, Wording{"zh", "计数"}),
                         [](const auto& info) { return info.param.language; });

TEST_F(ConsentTest, TheLinkOpensTheShippedPolicy) {
    std::string opened;
    // The subscription lasts as long as this variable. It is declared after `opened`, so it ends
    // before the text that it writes to is gone.
    const auto listening = Engine::Url::OnOpened.SubscribeScoped([&](const std::string& url) { opened = url; });
    StartServices();
    TapObject("Welcome/Sheet/Link");

    EXPECT_THAT(opened, testing::MatchesRegex("file:///.*/mobile/consent/privacy.html"));
    EXPECT_TRUE(Engine::Assets::FindFile("mobile/consent/privacy.html"));
}

TEST_F(ConsentTest, WhileAnAnswerIsDueTheServicesWaitForTheFirstConsentPanel) {
    // Makes an answer due, which is what keeps `AskConsentIfNeeded` from calling back straight
    // away.
    MobileToolkitProfile::Instance().EnforceGDPR();
    StartServices();
    // Removes the welcome screen, so that the answer has to come through the consent panel
    // instead.
    Engine::DestroyImmediate(Object("Welcome"));
    int calls = 0;
    GDPR::AskConsentIfNeeded([&] { ++calls; });
    RunFor(1.5);
    // Pressing play before agreeing must change nothing: no service runs and the callback hasn't
    // been called.
    TapObject("PlayButton");
    EXPECT_FALSE(AdManager::IsInitialized() || QZAnalytics::IsInitialized() || calls > 0);

    TapObject("AgreeButton");
    TapObject("PlayButton");
    // The callbacks have already been called by now. Invoking them again must not repeat them, so
    // the count stays at 1.
    GDPR::InvokeConsentCallbacks();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(AdManager::IsInitialized());
    EXPECT_THAT(LoggedEvents(),
                ElementsAre("session_start", "first_connection_group", "connection_group", "gdpr_initialconsent"));
}

TEST_F(ConsentTest, TheManageDataPanelStoresAndLogsOnlyAfterAChange) {
    StartWithConsent();
    OpenManageData();
    TapObject("BackButton");
    // Leaving without a change writes nothing at all, not even the unchanged answers.
    EXPECT_THAT(Journal(), IsEmpty());

    OpenManageData();
    TapObject("Ads/Switch");
    TapObject("BackButton");
    // One switch was touched, but both answers are logged, the unchanged one included.
    EXPECT_THAT(LoggedEvents(), ElementsAre("gdpr_adconsent_False", "gdpr_analyticsconsent_True"));
    EXPECT_EQ(Journal({{"service", "mediation"}, {"granted", false}}).size(), 1u);
}

TEST_F(ConsentTest, ForgetMeReachesAttributionOnlyOnceConfirmed) {
    StartWithConsent();
    OpenManageData();
    // Button1 declines and Button0 confirms. The check at the top of the second round is what
    // proves that declining sent nothing.
    for (const char* answer : {"Button1", "Button0"}) {
        EXPECT_THAT(Journal({{"call", "forgetMe"}}), IsEmpty());
        TapObject("ForgetButton");
        TapObject(answer);
    }
    EXPECT_EQ(Journal({{"service", "adjust"}, {"call", "forgetMe"}}).size(), 1u);
    EXPECT_THAT(LoggedEvents(), ElementsAre("gdpr_forgetme"));
}

}  // namespace
