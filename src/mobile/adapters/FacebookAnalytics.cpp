/*
 * Sends events to the app-events service, or holds them while it is not initialized.
 * FacebookManager raises OnInit once it has applied the stored consent, and the held events then
 * go through LogEvent again in their old order.
 */
#include "mobile/adapters/FacebookAnalytics.h"

#include "mobile/adapters/FacebookManager.h"
#include "sdk/analytics/Facebook.h"

namespace Kestrune::Facebook {

FacebookAnalytics::FacebookAnalytics()
    : m_OnInit(FacebookManager::OnInit.SubscribeScoped([this] { ShootBufferedEvents(); })) {}

void FacebookAnalytics::SetConsent(bool consent) {
    m_Refused = !consent;
    if (m_Refused) m_BufferedEvents.clear();
    // Before the service has started nothing is applied here; FacebookManager::InitCallback does
    // it then.
    if (Sdk::Facebook::IsInitialized()) FacebookManager::ApplyConsent(consent);
}

void FacebookAnalytics::LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData& data,
                                 std::optional<float> valueToSum) {
    if (m_Refused) return;
    if (Sdk::Facebook::IsInitialized()) {
        Sdk::Facebook::LogAppEvent(eventName, valueToSum, data);
    } else {
        m_BufferedEvents.push_back({eventName, data, valueToSum});
    }
}

void FacebookAnalytics::ShootBufferedEvents() {
    // The exchange empties the member first, so LogEvent may append to it during the loop.
    for (const BufferedEvent& event : std::exchange(m_BufferedEvents, {})) {
        LogEvent(event.EventName, event.Data, event.ValueToSum);
    }
}

}  // namespace Kestrune::Facebook
