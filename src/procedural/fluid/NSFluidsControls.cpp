/*
 * Turns the held mouse button into input for the fluid and then steps it. The input comes first,
 * so a press acts in the same frame.
 */
#include "procedural/fluid/NSFluidsControls.h"

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"

namespace Kestrune::NavierStokesFluids {

using namespace Engine;

void NSFluidsControls::Describe(Fields<NSFluidsControls>& fields) {
    fields.Add("m_NsFluids", &NSFluidsControls::m_NsFluids);
    fields.Add("m_HitMask", &NSFluidsControls::m_HitMask);
    fields.Add("m_Camera", &NSFluidsControls::m_Camera);
}

void NSFluidsControls::OnUpdate() {
    if (Input::GetMouseButton()) StirAtPointer();
    m_NsFluids->ManualUpdate();
}

void NSFluidsControls::StirAtPointer() {
    const auto hit =
        Physics3D::Raycast(m_Camera->ScreenPointToRay(Input::MousePosition()), Physics3D::MAX_RAY_LENGTH, m_HitMask);
    if (!hit) return;
    const Bounds tank = hit->collider->WorldBounds();
    const Vec3 offset = hit->point - tank.Center();
    // In a tank 4 wide, a hit 1 to the right of the centre gives 0.25. A flat footprint divides by
    // 0, and InjectDyeAt ignores the result.
    m_NsFluids->InjectDyeAt({offset.x / tank.Size().x, offset.z / tank.Size().z});
}

}  // namespace Kestrune::NavierStokesFluids
