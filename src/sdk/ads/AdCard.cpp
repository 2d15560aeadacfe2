/*
 * Turns clicks and closing on an ad's card into events, and places and colours its panel for
 * banners.
 */
#include "sdk/ads/AdCard.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace Sdk {

void AdCard::Describe(Engine::Fields<AdCard>& fields) {
    fields.Add("m_Panel", &AdCard::m_Panel);
}

void AdCard::Close() {
    // A closed card is already inactive, so a second call does not raise `OnClosed` again.
    if (!Object().ActiveSelf()) return;
    Object().SetActive(false);
    Engine::Destroy(Object());
    OnClosed.Raise();
}

void AdCard::PinPanel(float edge) {
    Engine::RectTransform& panel = m_Panel->GetRectTransform();
    // Equal vertical anchors tie the panel to one edge; its horizontal anchors stay as the
    // template has them.
    panel.SetAnchorMin({panel.AnchorMin().x, edge});
    panel.SetAnchorMax({panel.AnchorMax().x, edge});
    panel.SetPivot({panel.Pivot().x, edge});
}

void AdCard::SetPanelColor(Engine::Color color) {
    m_Panel->SetColor(color);
}

}  // namespace Sdk
