#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Canvas;
class GraphicRaycaster;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

/// A screen. Hiding one only disables its canvas, so its components keep running and listening.
class BaseCanvas : public Engine::Component {
public:
    virtual void Show();
    virtual void Hide();
    void EnableInputs(bool enable);

    /// Whether the object is active and lies on a screen that is shown.
    static bool IsObjectActive(const Engine::SceneObject& object);

private:
    Engine::Canvas& GetCanvas();

    Engine::Ref<Engine::Canvas> m_Canvas;
    Engine::Ref<Engine::GraphicRaycaster> m_GraphicRaycaster;
};

}  // namespace tarnwick::ZUB::UI
