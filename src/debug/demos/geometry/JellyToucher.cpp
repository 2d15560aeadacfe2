/*
 * Casts a ray through the pointer in each frame that the button is held, and presses the jelly it
 * hits at the point of the hit. The force is the jelly's own fall force.
 */
#include "debug/demos/geometry/JellyToucher.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "procedural/jelly/Jellyfier.h"

namespace Kestrune::JellyPhysics {

using namespace Engine;

void JellyToucher::OnUpdate() {
    if (!Input::GetMouseButton()) return;
    const auto hit = Physics3D::Raycast(Camera::Main()->ScreenPointToRay(Input::MousePosition()));
    // Stays null both when the ray hits nothing and when the collider has no `Jellyfier`.
    const Ref<Jellyfier> jelly = hit ? hit->collider->GetComponent<Jellyfier>() : nullptr;
    if (jelly) jelly->ApplyPressureToPoint(hit->point, jelly->GetFallForce());
}

}  // namespace Kestrune::JellyPhysics
