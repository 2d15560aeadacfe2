#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Kestrune::MobileToolkit::GDPR {

class ToggleInitFlow;

/// An "accept" action, on the root of a consent screen.
class UserConsentHelper : public Engine::Component {
public:
    static void Describe(Engine::Fields<UserConsentHelper>& fields);

    /// Stores its two answers, switches its rows on and destroys its object a moment later. It works once.
    void SetConsent();

private:
    bool m_AdsConsent = false;
    bool m_AnalyticsConsent = false;
    std::vector<Engine::Ref<ToggleInitFlow>> m_Toggles;
    bool m_Used = false;
};

}  // namespace Kestrune::MobileToolkit::GDPR
