#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "mobile/analytics/AnalyticsPlatform.h"

namespace Kestrune::Facebook {

/// The backend for the app-events service. Events wait here until that has started; a refusal discards them.
class FacebookAnalytics : public MobileToolkit::Analytics::AnalyticsPlatform {
public:
    FacebookAnalytics();

    void SetConsent(bool consent) override;
    void LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData& data,
                  std::optional<float> valueToSum) override;

private:
    struct BufferedEvent {
        std::string EventName;
        MobileToolkit::Analytics::EventData Data;
        std::optional<float> ValueToSum;
    };

    void ShootBufferedEvents();

    std::vector<BufferedEvent> m_BufferedEvents;
    bool m_Refused = false;
    Engine::Subscription m_OnInit;
};

}  // namespace Kestrune::Facebook
