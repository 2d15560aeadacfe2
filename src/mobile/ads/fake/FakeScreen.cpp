/*
 * Shows a fake ad from a template and turns its buttons into ad events; Open must run before
 * CloseBy, which searches the object Open made.
 */
#include "mobile/ads/fake/FakeScreen.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace Kestrune::MobileToolkit::Ads::EditorFakeAds {

void FakeScreen::Open(std::string_view templateName, BaseAd& unit) {
    m_Unit = unit;
    m_Object = Engine::Instantiate(Engine::Assets::LoadTemplate(templateName));
    Engine::Scene::KeepAcrossLoads(*m_Object);
    m_Object->GetComponentInChildren<Engine::Button>()->OnClick.Subscribe(&unit, &BaseAd::OnClick);
}

void FakeScreen::CloseBy(std::string_view buttonName, std::function<void()> then) {
    for (const auto button : m_Object->GetComponentsInChildren<Engine::Button>()) {
        if (button->Object().Name() != buttonName) continue;
        // The lambda holds its own reference to this object, so a later Open, which replaces
        // `m_Object`, does not redirect the button.
        button->OnClick.Subscribe(m_Unit, [object = m_Object, then] {
            object->SetActive(false);
            Engine::Destroy(object);
            then();
        });
    }
}

}  // namespace Kestrune::MobileToolkit::Ads::EditorFakeAds
