/*
 * Fills one slice with its prize and its share of the wheel, then turns the icon and label to the
 * slice's middle; Highlight brightens the colour that Initialize stored, so Initialize has to run
 * first.
 */
#include "templates/wheel/FortuneWheelSlot.h"

namespace Kestrune::FortuneWheel {

using namespace Engine;

namespace {

constexpr float HIGHLIGHT_FACTOR = 1.5f;

}  // namespace

void FortuneWheelSlot::Describe(Fields<FortuneWheelSlot>& fields) {
    fields.Add("m_BackgroundImage", &FortuneWheelSlot::m_BackgroundImage);
    fields.Add("m_Icon", &FortuneWheelSlot::m_Icon);
    fields.Add("m_Quantity", &FortuneWheelSlot::m_Quantity);
}

void FortuneWheelSlot::Initialize(const BaseWheelSlotDataAsset& prize, float fillAmount, Color color) {
    m_Color = color;
    m_BackgroundImage->SetFillAmount(fillAmount);
    m_BackgroundImage->SetColor(color);
    m_Icon->SetSprite(prize.Image);
    m_Quantity->SetText(prize.DisplayText());

    const Vec3 centre = m_BackgroundImage->GetTransform().LocalPosition();
    // Half the slice's angle, negative for clockwise: a share of 0.25 spans 90 degrees, so both
    // move by -45. The turn adds to the present placement, so a second call would carry them
    // further.
    TurnAround(m_Icon->GetTransform(), centre, -fillAmount * 180.f);
    TurnAround(m_Quantity->GetTransform(), centre, -fillAmount * 180.f);
}

void FortuneWheelSlot::Highlight() {
    // m_Color itself stays as it was, which lets Dim bring the plain colour back.
    m_BackgroundImage->SetColor(
        {m_Color.r * HIGHLIGHT_FACTOR, m_Color.g * HIGHLIGHT_FACTOR, m_Color.b * HIGHLIGHT_FACTOR, 1.f});
}

void TurnAround(Transform& transform, Vec3 centre, float degrees) {
    const Quat turn = RotationZ(degrees);
    transform.SetLocalPosition(centre + turn * (transform.LocalPosition() - centre));
    transform.SetLocalRotation(turn * transform.LocalRotation());
}

}  // namespace Kestrune::FortuneWheel
