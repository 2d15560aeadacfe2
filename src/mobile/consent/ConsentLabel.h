#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kestrune::MobileToolkit::GDPR {

/// Shows a consent text on its object, for the labels that a template adds to those its screen fills.
class ConsentLabel : public Engine::Component {
public:
    static void Describe(Engine::Fields<ConsentLabel>& fields);

private:
    void OnCreate() override;

    std::string m_Section;
    std::string m_Key;
};

}  // namespace Kestrune::MobileToolkit::GDPR
