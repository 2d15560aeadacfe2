#pragma once

#include "mobile/analytics/AnalyticsPlatform.h"

namespace Kestrune::QZFirebase {

/// The backend for the cloud analytics service, whose parameters are integers, reals or texts: a bool goes as 1 or 0
/// and a null as the empty text. It takes no value to sum.
class FirebaseAnalytics : public MobileToolkit::Analytics::AnalyticsPlatform {
public:
    void SetConsent(bool consent) override;
    void LogEvent(const std::string& eventName, const MobileToolkit::Analytics::EventData& data,
                  std::optional<float> valueToSum) override;
};

}  // namespace Kestrune::QZFirebase
