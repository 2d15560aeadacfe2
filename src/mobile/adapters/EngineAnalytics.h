#pragma once

#include "mobile/analytics/AnalyticsPlatform.h"
#include "sdk/analytics/EngineService.h"

namespace Kestrune::MobileToolkit::Analytics {

/// The backend for the runtime's own service, which takes no value to sum.
class EngineAnalytics : public AnalyticsPlatform {
public:
    void SetConsent(bool consent) override { m_Refused = !consent; }

    void LogEvent(const std::string& eventName, const EventData& data, std::optional<float>) override {
        if (!m_Refused) Sdk::EngineService::CustomEvent(eventName, data);
    }

private:
    bool m_Refused = false;
};

}  // namespace Kestrune::MobileToolkit::Analytics
