/*
 * Draws a drag as an arrow whose length follows the finger. The pointer handlers set length,
 * direction and rotation, while `OnUpdate` places the arrow, shrinks it after a release, and hands
 * the length ratio to the material. The image's enabled flag tells `OnUpdate` whether there is
 * anything to do.
 */
#include "controls/joysticks/StretchableJoystick.h"

#include "engine/core/Time.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

constexpr float RELAX_RATE = 10.f;
/// The arrow disappears once it is no more than this longer than wide.
constexpr float HIDE_MARGIN = 5.f;

}  // namespace

void StretchableJoystick::OnCreate() {
    JoystickArea::OnCreate();
    m_Image = m_Joystick->GetComponent<Image>();
    // The image gets only a pointer to the clone, which `m_Material` owns.
    m_Material = (m_Image->GetMaterial() ? *m_Image->GetMaterial() : Material::Default()).Clone();
    m_Image->SetMaterial(m_Material.get());
    m_UnstretchedRatio = m_Material->GetFloat("_UnstretchedArea");
}

void StretchableJoystick::ForceHide() {
    Release();
    if (m_Image) m_Image->SetEnabled(false);
}

void StretchableJoystick::OnPointerDown(const PointerData& pointer) {
    AnchorOnScreen(ToAnchored(pointer.position));
}

void StretchableJoystick::OnDrag(const PointerData& pointer) {
    if (m_IsDragging) StretchTo(ToAnchored(pointer.position));
}

void StretchableJoystick::AnchorOnScreen(Vec2 position) {
    m_AnchorPosition = position;
    m_Direction = {};
    m_IsDragging = true;
    // As long as it is wide, the arrow counts as unstretched, with a ratio of 1.
    SetHeight(Width());
    m_Image->SetEnabled(true);
}

void StretchableJoystick::StretchTo(Vec2 position) {
    const Vec2 pull = position - m_AnchorPosition;
    // A pull of 120 on an arrow 60 wide makes it 180 long, a ratio of 3.
    SetHeight(glm::length(pull) + Width());
    m_Direction = Normalized(pull);
    m_Joystick->SetLocalRotation(RotationZ(SignedAngle({0.f, 1.f}, m_Direction)));
}

void StretchableJoystick::OnUpdate() {
    static const PropertyId RATIO("_Ratio");

    if (!m_Image->Enabled()) return;
    if (m_IsDragging) {
        const Vec2 down = m_Joystick->LocalRotation() * Vec3(0.f, -1.f, 0.f);
        // Shifts the tail back behind the press, against the arrow's direction: with width 60 and
        // an unstretched ratio of 0.5, by 30.
        m_Joystick->SetAnchoredPosition(m_AnchorPosition + down * Width() * m_UnstretchedRatio);
    } else {
        // Closes a share of the remaining gap: in a frame of 0.02 s a fifth, so with width 60 a
        // height of 160 drops to 140. The steps keep getting smaller, hence the margin below.
        SetHeight(Lerp(Height(), Width(), Time::DeltaTime() * RELAX_RATE));
        if (Height() - Width() <= HIDE_MARGIN) m_Image->SetEnabled(false);
    }
    m_Material->SetFloat(RATIO, Height() / Width());
}

}  // namespace Kestrune::Controls
