#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "templates/wheel/BaseWheelSlotDataAsset.h"

namespace Kestrune::FortuneWheel {

/// One slice. Its background is a disc that fills clockwise from the top; lay out the icon and the label as siblings of
/// that, straight above its centre.
class FortuneWheelSlot : public Engine::Component {
public:
    static void Describe(Engine::Fields<FortuneWheelSlot>& fields);

    /// Once: it turns the icon and the label to the middle of the slice. `fillAmount` is its share of the wheel.
    void Initialize(const BaseWheelSlotDataAsset& prize, float fillAmount, Engine::Color color);

    void Highlight();
    void Dim() { m_BackgroundImage->SetColor(m_Color); }
    void SetHighlight(bool highlight) { highlight ? Highlight() : Dim(); }

private:
    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<Engine::Image> m_Icon;
    Engine::Ref<Engine::Text> m_Quantity;

    Engine::Color m_Color;
};

/// Carries the transform counter-clockwise around a point of its parent's space, turning it as it goes.
void TurnAround(Engine::Transform& transform, Engine::Vec3 centre, float degrees);

}  // namespace Kestrune::FortuneWheel
