#pragma once

#include <string>

#include "foundation/data/PrefsFields.h"
#include "mobile/core/AskConsentBehaviour.h"

namespace Kestrune::MobileToolkit::Common {

/// What the toolkit remembers about the player. Every change but `EnforceGDPR` is saved at once.
class MobileToolkitProfile {
public:
    using AskConsentBehaviour = Common::AskConsentBehaviour;

    /// Made, and read from the preferences, on first use.
    static MobileToolkitProfile& Instance();

    AskConsentBehaviour AskConsent() const { return m_AskConsent.GetValue(); }
    bool HasAskedConsent() const { return AskConsent() == AskConsentBehaviour::HasAsked; }
    bool ShouldAskConsent() const { return AskConsent() == AskConsentBehaviour::ShouldAsk; }
    bool AdsConsent() const { return m_AdsConsent.GetValue(); }
    bool AnalyticsConsent() const { return m_AnalyticsConsent.GetValue(); }
    int AdsInterSeenCount() const { return m_AdsInterSeen.GetValue(); }
    int AdsRewardedSeenCount() const { return m_AdsRewardedSeen.GetValue(); }
    std::string FirebaseRemoteLatestVersion() const { return m_FirebaseRemoteLatestVersion.GetValue(); }
    bool RegisteredForAttribution() const { return m_RegisteredForAttribution.GetValue(); }
    /// Seconds since 1970 on the local clock.
    double RegisteredForAttributionTimestamp() const { return m_RegisteredForAttributionTimestamp.GetValue(); }

    void AdInterSeen();
    void AdRewardedSeen();
    /// Stores the answers and tells nobody; `GDPR::Answer` also tells the running services.
    void SetConsent(bool adConsent, bool analyticsConsent);
    void RegisterForAttribution();
    void UpdateFirebaseRemoteLatestVersion();
    /// Makes ads and analytics wait for an answer in this run.
    void EnforceGDPR();

private:
    MobileToolkitProfile() = default;

    PrefsFields::IntPrefsField m_AdsInterSeen{"AdsInterSeen", 0};
    PrefsFields::IntPrefsField m_AdsRewardedSeen{"AdsRewardedSeen", 0};
    PrefsFields::StringPrefsField m_FirebaseRemoteLatestVersion{"FirebaseRemoteLatestVersion", ""};
    PrefsFields::BoolPrefsField m_RegisteredForAttribution{"RegisteredForAttribution", false};
    PrefsFields::DoublePrefsField m_RegisteredForAttributionTimestamp{"RegisteredForAttributionTS", 0.0};
    PrefsFields::EnumPrefsField<AskConsentBehaviour> m_AskConsent{"AskConsent", AskConsentBehaviour::Default};
    PrefsFields::BoolPrefsField m_AdsConsent{"AdsConsent", false};
    PrefsFields::BoolPrefsField m_AnalyticsConsent{"AnalyticsConsent", false};
};

}  // namespace Kestrune::MobileToolkit::Common
