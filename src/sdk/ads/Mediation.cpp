/*
 * Simulates an ad service with a state per format and a queue of delayed reports. Calls such as
 * `Load` and `Show` write to the journal and change the state, but put their callbacks into
 * `s_Reports` through `Later`. `DeliverReports` runs whatever is due, once a frame. Full-screen
 * ads go from `Load` to ready to `Show`, which uses them up, while banners live in `s_Banners` and
 * load themselves until they succeed or are destroyed.
 */
#include "sdk/ads/Mediation.h"

#include <array>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "sdk/Journal.h"
#include "sdk/ads/AdCard.h"
#include "sdk/ads/RewardCountdown.h"

namespace Sdk::Mediation {

Engine::Event<const Configuration&> OnInitialized;
Engine::Event<const AdInfo&> OnAnyRevenuePaid;

namespace {

constexpr const char* SERVICE = "mediation";
constexpr const char* NETWORK = "house";
constexpr double BANNER_RETRY_TIME = 5.0;
const Engine::Rect BANNER_LAYOUT{0.f, 0.f, 320.f, 50.f};

struct FormatState {
    const char* name;
    const char* card;
    double revenue;
    Callbacks callbacks;
    // Ad units that are loaded and not yet used up. Being a set, it counts two loads of one unit
    // before a show as one ad.
    std::set<std::string> ready;
    int loadsToFail = 0;
    int showsToFail = 0;
};

// `StateOf` indexes this by the value of `Format`, so the order must match the enum.
std::array<FormatState, 3> s_Formats{{{"BANNER", "mobile/ads/MediationBanner", 0.0005},
                                      {"INTER", "mobile/ads/MediationInterstitial", 0.01},
                                      {"REWARDED", "mobile/ads/MediationRewarded", 0.02}}};
std::string s_SdkKey;
std::map<std::string, Engine::Ref<AdCard>> s_Banners;
// Reports with equal times keep the order in which they were added.
std::multimap<double, std::function<void()>> s_Reports;  ///< By the real time at which they are due.

FormatState& StateOf(Format format) {
    return s_Formats.at(static_cast<std::size_t>(format));
}

// With no delay, a report made at real time 10.0 is filed under 10.0, and `DeliverReports` passes
// it over until the clock has moved beyond that.
void Later(std::function<void()> report, double delay = 0.0) {
    s_Reports.emplace(Engine::Time::RealNow() + delay, std::move(report));
}

void Record(const char* call, const FormatState& state, const std::string& adUnitId) {
    Journal::Record(SERVICE, call, {{"format", state.name}, {"adUnit", adUnitId}});
}

/// A handler that notes `call` in the journal and raises `event` in the next frame.
std::function<void()> Report(const char* call, FormatState& state, std::string adUnitId, Engine::Event<>& event) {
    // The references stay valid after the card is gone, because state and event live in the static
    // `s_Formats`. The journal entry is written at once and only the event waits.
    return [call, &state, adUnitId, &event] {
        Record(call, state, adUnitId);
        Later([&event] { event.Raise(); });
    };
}

void ReportImpression(FormatState& state, const std::string& adUnitId) {
    Record("show", state, adUnitId);
    const AdInfo info{adUnitId, state.name, NETWORK, {}, state.revenue};
    // `info` is copied, since the report outlives this call. The format's own event comes before
    // the general one.
    Later([&state, info] {
        state.callbacks.OnRevenuePaid.Raise(info);
        OnAnyRevenuePaid.Raise(info);
    });
}

Engine::Ref<AdCard> NewCard(FormatState& state, const std::string& adUnitId) {
    const auto card = Engine::Instantiate(Engine::Assets::LoadTemplate(state.card)->GetComponent<AdCard>());
    Engine::Scene::KeepAcrossLoads(card->Object());
    card->OnClicked.Subscribe(card, Report("click", state, adUnitId, state.callbacks.OnClicked));
    card->OnClosed.Subscribe(card, Report("close", state, adUnitId, state.callbacks.OnHidden));
    // Only a card with a countdown can report a reward; for the others `OnReceivedReward` is never
    // raised.
    if (const auto countdown = card->GetComponent<RewardCountdown>()) {
        countdown->OnFinished.Subscribe(card, Report("reward", state, adUnitId, state.callbacks.OnReceivedReward));
    }
    return card;
}

bool FinishLoad(FormatState& state, const std::string& adUnitId) {
    // Failures are counted when a load ends, not when it is requested. After `FailLoads(format,
    // 2)` the next two loads to end fail and the third succeeds.
    if (state.loadsToFail > 0) {
        --state.loadsToFail;
        state.callbacks.OnLoadFailed.Raise("No fill");
        return false;
    }
    state.ready.insert(adUnitId);
    state.callbacks.OnLoaded.Raise();
    return true;
}

void LoadBanner(const std::string& adUnitId, double delay) {
    Later(
        [adUnitId] {
            // `DestroyBanner` removes the entry, which ends the retries. Testing for it first also
            // keeps a destroyed banner from using up a requested failure.
            if (s_Banners.contains(adUnitId) && !FinishLoad(StateOf(Format::Banner), adUnitId)) {
                // Not a nested call but a new report: after one failure at 0.25 seconds, the next
                // attempt comes about 5 seconds later.
                LoadBanner(adUnitId, BANNER_RETRY_TIME);
            }
        },
        delay);
}

Engine::Ref<AdCard> Banner(const std::string& adUnitId) {
    const auto found = s_Banners.find(adUnitId);
    return found == s_Banners.end() ? nullptr : found->second;
}

}  // namespace

Callbacks& CallbacksOf(Format format) {
    return StateOf(format).callbacks;
}

void SetSdkKey(std::string key) {
    s_SdkKey = std::move(key);
}

void Initialize() {
    // Notes the mark of the key held at this moment, so `SetSdkKey` has to be called earlier.
    Journal::Record(SERVICE, "start", {{"key", Journal::Mark(s_SdkKey)}});
    // As the event is delayed, a caller may still subscribe right after this call.
    Later([] { OnInitialized.Raise({.countryCode = "ZZ"}); });
}

void SetHasUserConsent(bool consent) {
    Journal::Record(SERVICE, "consent", {{"granted", consent}});
}

void Load(Format format, const std::string& adUnitId) {
    Record("load", StateOf(format), adUnitId);
    Later([format, adUnitId] { FinishLoad(StateOf(format), adUnitId); }, LOAD_TIME);
}

bool IsReady(Format format, const std::string& adUnitId) {
    return StateOf(format).ready.contains(adUnitId);
}

void Show(Format format, const std::string& adUnitId) {
    FormatState& state = StateOf(format);
    // The erase comes first, so a show that is made to fail still uses up its ad, and another
    // `Load` is needed.
    if (!state.ready.erase(adUnitId) || state.showsToFail > 0) {
        // A show without a ready ad also counts as one of the requested failures; the `max` keeps
        // the count from going below zero when none was requested.
        state.showsToFail = std::max(0, state.showsToFail - 1);
        Later([&state] { state.callbacks.OnDisplayFailed.Raise("The ad could not be displayed"); });
        return;
    }
    NewCard(state, adUnitId);
    ReportImpression(state, adUnitId);
}

void CreateBanner(const std::string& adUnitId, BannerPosition position) {
    // A second call for the same unit changes nothing, not even the position.
    if (Banner(adUnitId)) return;
    FormatState& state = StateOf(Format::Banner);
    const auto card = s_Banners[adUnitId] = NewCard(state, adUnitId);
    card->Object().SetActive(false);
    card->PinPanel(position == BannerPosition::TopCenter ? 1.f : 0.f);
    Record("load", state, adUnitId);
    LoadBanner(adUnitId, LOAD_TIME);
}

void SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    if (const auto card = Banner(adUnitId)) card->SetPanelColor(color);
}

void ShowBanner(const std::string& adUnitId) {
    const auto card = Banner(adUnitId);
    // Showing a visible banner again must not report, and pay for, another impression. After
    // `HideBanner` a new show does count.
    if (!card || card->Object().ActiveSelf()) return;
    card->Object().SetActive(true);
    ReportImpression(StateOf(Format::Banner), adUnitId);
}

void HideBanner(const std::string& adUnitId) {
    if (const auto card = Banner(adUnitId)) card->Object().SetActive(false);
}

void DestroyBanner(const std::string& adUnitId) {
    // Destroys the object without going through `AdCard::Close`, so no "close" entry is written
    // and `OnHidden` is not raised.
    if (const auto card = Banner(adUnitId)) Engine::Destroy(card->Object());
    s_Banners.erase(adUnitId);
    // Without this, `BannerLayout` would go on giving a size for a banner that no longer exists.
    StateOf(Format::Banner).ready.erase(adUnitId);
}

Engine::Rect BannerLayout(const std::string& adUnitId) {
    return IsReady(Format::Banner, adUnitId) ? BANNER_LAYOUT : Engine::Rect{};
}

void FailLoads(Format format, int count) {
    // Replaces what is left of an earlier request and does not add to it.
    StateOf(format).loadsToFail = count;
}

void FailShows(Format format, int count) {
    StateOf(format).showsToFail = count;
}

void Expire(Format format) {
    StateOf(format).ready.clear();
}

void DeliverReports() {
    // Strictly before now, so that what a report causes waits for the next frame.
    while (!s_Reports.empty() && s_Reports.begin()->first < Engine::Time::RealNow()) {
        // The report is taken out of the map before it runs, so it can call `Later` itself, as a
        // failed banner load does.
        Engine::Guarded({}, s_Reports.extract(s_Reports.begin()).mapped());
    }
}

}  // namespace Sdk::Mediation
