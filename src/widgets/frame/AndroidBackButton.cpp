/*
 * Collects the canvases from its own object up to the root once, at creation, and clicks the
 * button on Escape, which is how Android's back key arrives, if they are all enabled.
 */
#include "widgets/frame/AndroidBackButton.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Widgets {

using namespace Engine;

void AndroidBackButton::OnCreate() {
    m_ButtonToClick = GetComponent<Button>();
    for (Ref<Transform> at = GetTransform(); at; at = at->Parent()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) m_Canvases.push_back(canvas);
    }
}

void AndroidBackButton::OnUpdate() {
    if (!Input::GetKeyDown(Key::Escape)) return;
    // A canvas that is gone does not block the click.
    const auto isShown = [](Ref<Canvas> canvas) { return !canvas || canvas->IsActiveAndEnabled(); };
    if (std::ranges::all_of(m_Canvases, isShown)) m_ButtonToClick->Click();
}

}  // namespace Kestrune::Widgets
