/*
 * Tests how ads are loaded, shown, closed and rewarded, through the ad manager's public calls and
 * taps on the ads' own objects. AdsTest records the events the ads raise, and the tests compare
 * these records with what they did. EitherPlatformTest runs its cases twice, once for each
 * platform, hiding the differences behind its helpers. The platform must be chosen before
 * StartServices, and an ad has to be waited for before it can be shown.
 */
#include <algorithm>

#include "engine/core/Time.h"
#include "mobile/MobileTest.h"
#include "mobile/ads/AdPlatformType.h"
#include "mobile/ads/AdSettings.h"
#include "mobile/ads/BaseBannerAd.h"
#include "mobile/ads/BaseInterstitialAd.h"
#include "mobile/ads/BaseRewardedAd.h"
#include "mobile/ads/fake/EditorFakeAdsPlatform.h"
#include "sdk/ads/Mediation.h"
#include "support/UIAids.h"

namespace {

using namespace Kestrune::MobileToolkit::Ads;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Mediation = Sdk::Mediation;

class AdsTest : public MobileTest {
protected:
    // Stops short of StartServices, so that each test can still change the ad settings or cause
    // failures first.
    void SetUp() override {
        Start();
        AnswerConsent();
    }

    int Count(AdType type, AdStatus status) const {
        return static_cast<int>(std::ranges::count(m_Statuses, std::pair(type, status)));
    }

    std::vector<std::pair<AdType, AdStatus>> m_Statuses;
    std::vector<bool> m_Rewards;
    int m_InterstitialCloses = 0;

private:
    // The handlers hold this and fill the members above. Being declared last, the subscriptions
    // are destroyed first, before the lists they write to.
    Engine::Subscription m_Listening[3] = {
        AdManager::OnAdStatusChanged.SubscribeScoped(
            [this](AdType type, AdStatus status) { m_Statuses.emplace_back(type, status); }),
        BaseRewardedAd::OnAfterClose.SubscribeScoped([this](bool rewarded) { m_Rewards.push_back(rewarded); }),
        BaseInterstitialAd::OnAfterClose.SubscribeScoped([this] { ++m_InterstitialCloses; })};
};

enum class Platform { Mediation, Fake };

class EitherPlatformTest : public AdsTest, public testing::WithParamInterface<Platform> {
protected:
    // Only the fake platform is named here; the mediation case keeps the class name that the
    // settings already have.
    void SetUp() override {
        AdsTest::SetUp();
        if (IsFake()) {
            AdSettings::GetSettings()->MainAdPlatformClassName =
                "Kestrune.MobileToolkit.Ads.EditorFakeAds.EditorFakeAdsPlatform, Kestrune.MobileToolkit";
        }
    }

    static bool IsFake() { return GetParam() == Platform::Fake; }

    // A failed ASSERT leaves only this helper, and the calling test goes on.
    void Show(AdType type) {
        WaitForAd(type);
        ASSERT_TRUE(AdManager::ShowAd(type));
    }

    void Close() { TapObject("Card/CloseButton"); }

    // Sets the switch of both platforms, so a test need not ask which one it runs on. The 1000
    // failures are meant to outlast the test, and 0 ends them.
    void SetOutage(bool out) {
        AdSettings::GetSettings()->FakeInterstitialsAvailable = !out;
        Mediation::FailLoads(Mediation::Format::Interstitial, out ? 1000 : 0);
    }
};

// WillInterstitialBeShown speaks of the next request, so it turns true after the second refusal.
// The fourth request, made while the ad is up, must not count towards the next round, or round 2
// would be one request ahead. The click and close counts add up over the rounds and so equal the
// round number.
TEST_P(EitherPlatformTest, TheThirdRequestAfterACloseShowsAnInterstitial) {
    StartServices();
    for (int round = 1; round <= 2; ++round) {
        WaitForAd(AdType::Interstitial);
        EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
        EXPECT_FALSE(AdManager::WillInterstitialBeShown());
        EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
        EXPECT_TRUE(AdManager::WillInterstitialBeShown());
        EXPECT_TRUE(AdManager::ShowAd(AdType::Interstitial));
        EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial)) << "One is on screen already";

        Step();
        Tap(ScreenPointOf(Object("Card/Stage")));
        Close();
        EXPECT_EQ(Count(AdType::Interstitial, AdStatus::Click), round);
        EXPECT_EQ(m_InterstitialCloses, round);
        EXPECT_FALSE(AdManager::IsAdReady(AdType::Interstitial));
    }
    // Eight requests were made in the two rounds, but only the two ads shown count as seen.
    EXPECT_EQ(Kestrune::MobileToolkit::Common::MobileToolkitProfile::Instance().AdsInterSeenCount(), 2);
}

TEST_P(EitherPlatformTest, TheTimeLimitRunsFromTheCloseOfAnyFullScreenAd) {
    StartServices();
    AdManager::SetMaxTriesBetweenInterstitials(0);
    // These 20 seconds tell the two possible starting points apart: at the first check below, 44.5
    // seconds have passed since the start but only 24.5 since the close, and the request must
    // still be refused.
    RunFor(20.0);
    Show(AdType::RewardedVideo);
    Close();

    RunFor(24.5);
    EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
    RunFor(1.0);
    EXPECT_TRUE(AdManager::WillInterstitialBeShown());

    // For the tries, 0 switches the limit off while -1 forbids interstitials, even with no time
    // limit left.
    AdManager::SetMaxTimeBetweenFullScreenAds(0);
    EXPECT_TRUE(AdManager::WillInterstitialBeShown()) << "Both limits are off";
    AdManager::SetMaxTriesBetweenInterstitials(-1);
    EXPECT_FALSE(AdManager::WillInterstitialBeShown());
}

TEST_P(EitherPlatformTest, AFailedLoadIsTriedAgainEveryFiveSecondsHoweverOftenItIsAskedFor) {
    // One cycle is the wait between requests plus the time a load takes to fail, which differs
    // between the platforms.
    const double period = BaseAd::TIME_BETWEEN_REQUESTS + (IsFake() ? 2.0 : Mediation::LOAD_TIME);
    SetOutage(true);
    StartServices();
    for (int request = 0; request < 6; ++request) EXPECT_FALSE(AdManager::ShowAd(AdType::Interstitial));
    // The first failure falls into these 3 seconds and its warning is dropped, so the count below
    // covers only the repeats.
    RunFor(3.0);
    TakeWarnings();

    // Three whole cycles hold three failures wherever in a cycle they begin. Had the six requests
    // started loads of their own, there would be more.
    RunFor(3 * period);
    const auto warnings = TakeWarnings();
    EXPECT_EQ(warnings.size(), 3u);
    EXPECT_THAT(warnings, Each(HasSubstr("[RaZoza] Ad Interstitial () error LoadError: ")));

    SetOutage(false);
    WaitForAd(AdType::Interstitial);
}

TEST_P(EitherPlatformTest, ARewardedVideoPaysOnlyWhenSeenToItsEnd) {
    StartServices();
    Show(AdType::RewardedVideo);
    LoadObjects("[]");
    // With the game's time stopped, the video must still run to its end and offer the reward.
    Engine::Time::SetScale(0.f);
    RunFor(3.1);
    TapObject("RewardButton");
    Engine::Time::SetScale(1.f);

    Show(AdType::RewardedVideo);
    RunFor(2.8);
    Close();
    // Closed at 2.8 seconds, the video has not paid yet. Waiting on to 3.8 passes the 3.1 at which
    // the first one paid, so a reward coming after the close would show up.
    RunFor(1.0);
    EXPECT_THAT(m_Rewards, ElementsAre(true, false));
}

TEST_P(EitherPlatformTest, ARewardedVideoWithoutFillIsNeitherReadyNorShownNorClosed) {
    // One line for each platform: this setting empties the fake one, the next call the mediation.
    AdSettings::GetSettings()->FakeRewardedVideosAvailable = false;
    Mediation::FailLoads(Mediation::Format::Rewarded, 1000);
    StartServices();
    RunFor(3.0);
    EXPECT_FALSE(AdManager::IsAdReady(AdType::RewardedVideo));
    EXPECT_FALSE(AdManager::ShowAd(AdType::RewardedVideo));
    RunFor(3.0);
    EXPECT_FALSE(IsAdOnScreen());
    EXPECT_THAT(m_Rewards, testing::IsEmpty());
    EXPECT_THAT(TakeWarnings(), Each(HasSubstr("error LoadError: ")));
}

TEST_P(EitherPlatformTest, ABannerAskedForEarlyAppearsOnceLoaded) {
    AdSettings::GetSettings()->EnableBanners = true;
    AdSettings::GetSettings()->ShowBannerOnLoad = true;
    Resize({1080, 1920});
    StartServices();
    // The settings ask for the banner at load, but it must not be reported as visible before that.
    EXPECT_FALSE(AdManager::IsBannerVisible());
    WaitForAd(AdType::Banner);
    EXPECT_EQ(AdManager::BannerYMax(), IsFake() ? 145.f : 144.f);
    TapObject("Panel");
    EXPECT_EQ(Count(AdType::Banner, AdStatus::Click), 1);

    Get<AdManager>("Ads").SetCanShowBanner(false);
    EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
    EXPECT_FALSE(Object("Panel").ActiveInHierarchy());
    EXPECT_EQ(AdManager::BannerYMax(), 0.f);
}

// The empty prefix leaves the suite name as it is, and the function ends each test's name with
// Mediation or Fake.
INSTANTIATE_TEST_SUITE_P(, EitherPlatformTest, testing::Values(Platform::Mediation, Platform::Fake),
                         [](const auto& info) { return info.param == Platform::Fake ? "Fake" : "Mediation"; });

TEST_F(AdsTest, HidingABannerBeforeItHasLoadedCancelsItsShow) {
    AdSettings::GetSettings()->EnableBanners = true;
    StartServices();
    // The request returns false as nothing is loaded yet, but it is remembered. HideAd has to
    // clear it, or the banner would appear once loaded.
    EXPECT_FALSE(AdManager::ShowAd(AdType::Banner));
    AdManager::HideAd(AdType::Banner);

    WaitForAd(AdType::Banner);
    EXPECT_FALSE(AdManager::IsBannerVisible());
}

TEST_F(AdsTest, AVideoThatCannotBeShownStillClosesAndTheNextOneWorks) {
    StartServices();
    // The first cause makes the show itself fail, the second lets an ad that was ready go stale
    // before it is shown.
    const std::function<void()> troubles[] = {[] { Mediation::FailShows(Mediation::Format::Rewarded, 1); },
                                              [] { Mediation::Expire(Mediation::Format::Rewarded); }};
    for (const auto& cause : troubles) {
        WaitForAd(AdType::RewardedVideo);
        cause();
        // True means only that the show was begun. The failure arrives within the next two frames
        // as a dialog, which has to be dismissed before the next round.
        EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
        Step(2);
        TapObject("Dialog/Sheet/Button0");
    }
    EXPECT_EQ(Journal({{"title", "Error while showing video"}}).size(), 2u);
    EXPECT_THAT(TakeErrors(), ElementsAre("[RaZoza] Flow error in ad management!"));

    WaitForAd(AdType::RewardedVideo);
    EXPECT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
    WatchAd();
    // A failed video still raises its close, without a reward, so whoever waits for the close is
    // not left hanging.
    EXPECT_THAT(m_Rewards, ElementsAre(false, false, true));
}

TEST_F(AdsTest, ARewardedVideoIsEarnedOnceHoweverOftenItsNetworkReportsTheReward) {
    StartServices();
    int earned = 0;
    const Engine::Subscription counting = BaseRewardedAd::OnRewardEarned.SubscribeScoped([&earned] { ++earned; });
    for (int video = 1; video <= 2; ++video) {
        WaitForAd(AdType::RewardedVideo);
        ASSERT_TRUE(AdManager::ShowAd(AdType::RewardedVideo));
        // Waits for the video's own reward, so that the two raised below are repeats. Two videos
        // with three reports each must give 2 earned, not 6; the second also shows that the guard
        // is reset for a new video.
        ASSERT_TRUE(RunUntil([&] { return earned == video; }));
        for (int repeat = 0; repeat < 2; ++repeat) {
            Mediation::CallbacksOf(Mediation::Format::Rewarded).OnReceivedReward.Raise();
            Step();
        }
        WatchAd();
        EXPECT_EQ(earned, video);
    }
    EXPECT_THAT(m_Rewards, ElementsAre(true, true));
}

/// Its network puts every banner up as soon as it has loaded.
class PushyBanner : public BaseBannerAd {
public:
    explicit PushyBanner(AdManager& manager) : BaseBannerAd(manager) {}
    void Destroy() override {}

private:
    bool _PlatformAutomaticallyShowsOnLoad() const override { return true; }
    void ProviderLoad(const std::string&) override {}
    void ProviderShow(const std::string&) override {}
    // Hiding is the one step this banner reports back by itself. Loading and showing do nothing,
    // so the test has to announce the loads.
    void ProviderHide() override { OnHide(); }
};

/// Asks for a pre-start without having one, and takes a second to start.
class SlowPlatform : public EditorFakeAds::EditorFakeAdsPlatform {
    // Claims a pre-start but supplies none, which brings up the warning the test expects.
    bool _HasPreinitialization() const override { return true; }
    bool _AsynchronousInitialization() const override { return true; }
    Engine::Routine _InitializeRoutine() override { co_await Engine::Seconds(1.f); }
    std::unique_ptr<BaseBannerAd> CreateBanner(AdManager& manager) override {
        return std::make_unique<PushyBanner>(manager);
    }
};

TEST_F(AdsTest, ASlowPlatformIsAwaitedAndItsBannerStaysUpOnlyWhenAskedFor) {
    const AdPlatformType slow = AdPlatformType::Of<SlowPlatform>();
    // The settings name the platform by its class name, so the type must be registered before
    // StartServices looks for it.
    Engine::Registry::Current().Add(slow);
    AdSettings::GetSettings()->MainAdPlatformClassName = slow.name;
    AdSettings::GetSettings()->EnableBanners = true;
    StartServices();
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("[AdPlatform] Your platform requires a preinitialization")));
    // StartServices returns while the one-second start is still running.
    EXPECT_FALSE(AdManager::IsInitialized());
    ASSERT_TRUE(RunUntil(AdManager::IsInitialized));

    BaseAd& banner = *Get<AdManager>("Ads").GetAd(AdType::Banner);
    // Nobody has asked for the banner, but its network has already put it up, so the manager must
    // answer the load with a hide.
    banner.OnLoadSuccess();
    EXPECT_FALSE(AdManager::IsBannerVisible());
    EXPECT_EQ(Count(AdType::Banner, AdStatus::Hide), 1);

    // The failed load leaves no banner ready, so the request after it has to wait for the next
    // load. Show is counted once in all, as the unasked load before it must not report one.
    banner.OnLoadError("No fill");
    AdManager::ShowAd(AdType::Banner);
    banner.OnLoadSuccess();
    EXPECT_TRUE(AdManager::IsBannerVisible());
    EXPECT_EQ(Count(AdType::Banner, AdStatus::Show), 1);
}

}  // namespace
