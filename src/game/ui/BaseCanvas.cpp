/*
 * Shows, hides and blocks a screen by switching its canvas and raycaster, each looked up at first
 * use and then kept.
 */
#include "game/ui/BaseCanvas.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void BaseCanvas::Show() {
    GetCanvas().SetEnabled(true);
}

void BaseCanvas::Hide() {
    GetCanvas().SetEnabled(false);
}

void BaseCanvas::EnableInputs(bool enable) {
    if (!m_GraphicRaycaster) m_GraphicRaycaster = GetComponent<GraphicRaycaster>();
    m_GraphicRaycaster->SetEnabled(enable);
}

bool BaseCanvas::IsObjectActive(const SceneObject& object) {
    // An inactive object is answered before its screen is looked up. An active one has to lie
    // under a `BaseCanvas`.
    return object.ActiveInHierarchy() && object.GetComponentInParent<BaseCanvas>()->GetCanvas().Enabled();
}

Canvas& BaseCanvas::GetCanvas() {
    if (!m_Canvas) m_Canvas = GetComponent<Canvas>();
    return *m_Canvas;
}

}  // namespace tarnwick::ZUB::UI
