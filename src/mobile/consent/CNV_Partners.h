#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kestrune::MobileToolkit::GDPR {

/// The list of the services that the consent covers, each with a link to its privacy policy.
class CNV_Partners : public Engine::Component {
public:
    static void Describe(Engine::Fields<CNV_Partners>& fields);

    void Close() { Engine::Destroy(Object()); }

private:
    void OnCreate() override;

    Engine::Ref<Engine::Text> m_Header;
    Engine::Ref<Engine::Text> m_Close;
    std::vector<Engine::Ref<Engine::Text>> m_PrivacyPolicyTexts;
};

}  // namespace Kestrune::MobileToolkit::GDPR
