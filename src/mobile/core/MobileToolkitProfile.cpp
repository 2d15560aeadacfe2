/*
 * Changes the remembered values through two helpers, Store for setting and CountOne for counting,
 * which pair the change with a save. Values that belong together are stored without a flush except
 * the last, whose flush writes the group.
 */
#include "mobile/core/MobileToolkitProfile.h"

#include "engine/app/Application.h"
#include "foundation/core/TimeExtensions.h"

namespace Kestrune::MobileToolkit::Common {
namespace {

template <class Field, class Value>
void Store(Field& field, const Value& value, bool flush = true) {
    // Pass false for flush only when another Store follows that flushes.
    field.SetValue(value);
    field.Save(flush);
}

void CountOne(PrefsFields::IntPrefsField& counter) {
    counter.AlterValue(1);
    counter.Save(true);
}

}  // namespace

MobileToolkitProfile& MobileToolkitProfile::Instance() {
    static MobileToolkitProfile s_Instance;
    return s_Instance;
}

void MobileToolkitProfile::AdInterSeen() {
    CountOne(m_AdsInterSeen);
}

void MobileToolkitProfile::AdRewardedSeen() {
    CountOne(m_AdsRewardedSeen);
}

void MobileToolkitProfile::SetConsent(bool adConsent, bool analyticsConsent) {
    // One flush writes all three, so that the file never holds half an answer.
    Store(m_AdsConsent, adConsent, false);
    Store(m_AnalyticsConsent, analyticsConsent, false);
    Store(m_AskConsent, AskConsentBehaviour::HasAsked);
}

void MobileToolkitProfile::RegisterForAttribution() {
    Store(m_RegisteredForAttribution, true, false);
    Store(m_RegisteredForAttributionTimestamp, TimeExtensions::ToTimestamp(Engine::LocalNow()));
}

void MobileToolkitProfile::UpdateFirebaseRemoteLatestVersion() {
    Store(m_FirebaseRemoteLatestVersion, Engine::Application::Version());
}

// Skips Save, so this call writes nothing to the preferences. Both consents read true from here on
// although nobody has answered; check HasAskedConsent before taking them as the player's choice.
void MobileToolkitProfile::EnforceGDPR() {
    m_AskConsent.SetValue(AskConsentBehaviour::ShouldAsk);
    m_AdsConsent.SetValue(true);
    m_AnalyticsConsent.SetValue(true);
}

}  // namespace Kestrune::MobileToolkit::Common
