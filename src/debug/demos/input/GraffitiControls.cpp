/*
 * Places the spray at the finger's spot in the world, and shows it on a press.
 */
#include "debug/demos/input/GraffitiControls.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace Kestrune::Graffiti::Demo {

using namespace Engine;

void GraffitiControls::OnInputPressed(int, Vec2 position, float) {
    m_Spray->SetActive(true);
    MoveSpray(position);
}

void GraffitiControls::MoveSpray(Vec2 position) {
    const Vec2 world = Camera::Main()->ScreenToWorldPoint({position, 0.f});
    // Takes x and y from the finger but keeps the spray's own z, so its depth stays put.
    m_Spray->GetTransform().SetPosition({world, m_Spray->GetTransform().Position().z});
}

}  // namespace Kestrune::Graffiti::Demo
