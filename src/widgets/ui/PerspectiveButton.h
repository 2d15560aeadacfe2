#pragma once

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"

namespace Kestrune::Widgets {

/// The look of a raised button, whose body sinks onto its shadow while pressed. Without a body, a background or a
/// shadow it removes itself.
class PerspectiveButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<PerspectiveButton>& fields);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { SetPressed(false); }
    void SetPressed(bool pressed);

    Engine::Ref<Engine::RectTransform> m_Body;
    Engine::Ref<Engine::Image> m_Background;
    Engine::Ref<Engine::Shadow> m_Shadow;
    Engine::Ref<Engine::Image> m_ShadowFill;       ///< Optional: fills the notches between the body and its shadow.
    Engine::Ref<Engine::RectTransform> m_Outline;  ///< Optional.
    float m_Height = 0.f;  ///< How far up a press moves the body; 0 takes the shadow's distance.
    std::vector<Engine::Ref<Engine::RectTransform>> m_Elements;  ///< They move with the body.

    Engine::Vec2 m_BodyStartPos;
    std::vector<Engine::Vec2> m_ElementsStartPos;
    bool m_Ready = false;
    bool m_Pressed = false;
};

}  // namespace Kestrune::Widgets
