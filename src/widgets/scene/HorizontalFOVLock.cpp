/*
 * Divides a fixed horizontal extent by the aspect to get the vertical one that it gives the
 * camera, again after each resize or new size.
 */
#include "widgets/scene/HorizontalFOVLock.h"

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace Kestrune::Widgets {

using namespace Engine;

void HorizontalFOVLock::Describe(Fields<HorizontalFOVLock>& fields) {
    fields.Add("m_HorizontalFoV", &HorizontalFOVLock::m_HorizontalFoV);
    fields.Add("m_HorizontalSize", &HorizontalFOVLock::m_HorizontalSize);
    fields.Add("m_UseReferenceRatio", &HorizontalFOVLock::m_UseReferenceRatio);
    fields.Add("m_ReferenceRatio", &HorizontalFOVLock::m_ReferenceRatio);
}

void HorizontalFOVLock::OnCreate() {
    Screen::OnResized.Subscribe(this, &HorizontalFOVLock::Refresh);
    Refresh();
}

void HorizontalFOVLock::SetHorizontalSize(float size) {
    m_HorizontalSize = size;
    Refresh();
}

void HorizontalFOVLock::Refresh() {
    Camera& camera = *GetComponent<Camera>();
    // With the default 1080 by 1920 the ratio is capped at 0.5625: at an aspect of 0.75, a size of
    // 10 gives 17.8 rather than 13.3.
    const float aspect =
        m_UseReferenceRatio ? std::min(camera.Aspect(), m_ReferenceRatio.x / m_ReferenceRatio.y) : camera.Aspect();
    if (camera.Orthographic()) {
        camera.SetOrthographicSize(m_HorizontalSize / aspect);
    } else {
        // The aspect divides the tangent of the half angle, not the angle: 90 degrees at an aspect
        // of 2 gives about 53.
        camera.SetFieldOfView(2.f * std::atan(std::tan(m_HorizontalFoV * DEG_TO_RAD / 2.f) / aspect) * RAD_TO_DEG);
    }
}

}  // namespace Kestrune::Widgets
