/*
 * Sets up the spray painting: the controls move the spray, the swatches tint it, and the texture
 * is cleared at creation and on request. The hub is updated once a frame.
 */
#include "debug/demos/input/GraffitiDemo.h"

#include "controls/hub/ControlManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/core/TextureExtensions.h"

namespace Kestrune::Graffiti::Demo {

using namespace Engine;

void GraffitiDemo::Describe(Fields<GraffitiDemo>& fields) {
    fields.Add("m_Spray", &GraffitiDemo::m_Spray);
    fields.Add("m_GraffitiTexture", &GraffitiDemo::m_GraffitiTexture);
    fields.Add("m_ColorPanel", &GraffitiDemo::m_ColorPanel);
}

void GraffitiDemo::OnCreate() {
    // The controls take the spray in their constructor, so they are built only now.
    m_Controls.emplace(m_Spray).StartControls();
    ClearTexture();
    for (const Ref<Transform> swatch : m_ColorPanel->Children()) {
        // A child of the panel needs both an image and a button. The colour is copied now, so
        // tinting a swatch later does not change what it picks.
        const Color color = swatch->GetComponent<Image>()->GetColor();
        swatch->GetComponent<Button>()->OnClick.Subscribe(this, [this, color] { SetSprayColor(color); });
    }
}

void GraffitiDemo::OnUpdate() {
    Controls::ControlManager::Instance().ManualUpdate();
}

void GraffitiDemo::SetSprayColor(Color color) {
    m_Spray->GetComponent<SpriteRenderer>()->SetColor(color);
}

void GraffitiDemo::ClearTexture() {
    TextureExtensions::ClearRT(*m_GraffitiTexture);
}

}  // namespace Kestrune::Graffiti::Demo
