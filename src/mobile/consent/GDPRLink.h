#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Kestrune::MobileToolkit::GDPR {

/// Makes its object a button that opens a link. The object's graphic must be a raycast target.
class GDPRLink : public Engine::Component {
public:
    static void Describe(Engine::Fields<GDPRLink>& fields) { fields.Add("m_Link", &GDPRLink::m_Link); }

    /// Also shows the link as the object's text.
    void SetLink(std::string link);
    void GoToLink();

private:
    void OnCreate() override;

    std::string m_Link;
};

}  // namespace Kestrune::MobileToolkit::GDPR
