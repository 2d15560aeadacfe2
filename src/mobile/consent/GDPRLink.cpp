#include "mobile/consent/GDPRLink.h"

#include "engine/platform/Url.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Kestrune::MobileToolkit::GDPR {

void GDPRLink::OnCreate() {
    Object().AddComponent<Engine::Button>()->OnClick.Subscribe(this, &GDPRLink::GoToLink);
}

void GDPRLink::SetLink(std::string link) {
    m_Link = std::move(link);
    GetComponent<Engine::Text>()->SetText(m_Link);
}

void GDPRLink::GoToLink() {
    Engine::Url::Open(m_Link);
}

}  // namespace Kestrune::MobileToolkit::GDPR
