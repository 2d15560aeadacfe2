#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kestrune::MobileToolkit::GDPR {

/// One row of the choices screen: a switch, which starts at the stored answer or else off, and an explanation that
/// folds out. It binds its arrow and its switch itself; the template binds the partners link.
class ToggleInitFlow : public Engine::Component {
public:
    static void Describe(Engine::Fields<ToggleInitFlow>& fields);

    bool ToggleActive() const { return m_Toggle; }
    void SetToggleActive(bool active);
    void Toggle() { SetToggleActive(!m_Toggle); }
    /// Folds the explanation out or away.
    void Arrow();
    void ShowPartners() { Engine::Instantiate(m_PartnerCanvas); }

private:
    void OnCreate() override;
    bool StoredAnswer() const;

    Engine::Ref<Engine::Button> m_ButtonArrow;
    Engine::Ref<Engine::SceneObject> m_ArrowOn;
    Engine::Ref<Engine::SceneObject> m_ArrowOff;
    Engine::Ref<Engine::SceneObject> m_ExplanationContainer;
    Engine::Ref<Engine::Button> m_ButtonToggle;
    Engine::Ref<Engine::SceneObject> m_ToggleOn;
    Engine::Ref<Engine::SceneObject> m_ToggleOff;
    Engine::Ref<Engine::Text> m_LegitimateInterest;
    Engine::Ref<Engine::Text> m_DisplayPartnersText;
    Engine::Ref<Engine::SceneObject> m_PartnerCanvas;
    bool m_Ads = false;        ///< This row is the ads choice.
    bool m_Analytics = false;  ///< This row is the analytics choice.
    bool m_Shown = false;
    bool m_Toggle = false;
};

}  // namespace Kestrune::MobileToolkit::GDPR
