/*
 * Keeps a picture that advances by one step per `Update`, which sets aside a copy of the target
 * and draws it back through the material.
 */
#include "engine/render/CustomRenderTexture.h"

#include "engine/render/Graphics.h"

namespace Engine {

void CustomRenderTexture::Describe(Fields<CustomRenderTexture>& fields) {
    fields.Add("target", &CustomRenderTexture::m_Target);
    fields.Add("initialColor", &CustomRenderTexture::m_InitialColor);
    fields.Add("initialTexture", &CustomRenderTexture::m_InitialTexture);
    fields.Add("material", &CustomRenderTexture::m_Material);
}

void CustomRenderTexture::Initialize() {
    if (m_InitialTexture) {
        Graphics::Blit(*m_InitialTexture, *m_Target);
    } else {
        Graphics::Clear(*m_Target, m_InitialColor);
    }
    m_Initialized = true;
}

void CustomRenderTexture::Update() {
    if (!m_Initialized) Initialize();
    // The material reads the last picture while it writes the next. Sampling a texture that is
    // also being drawn to is undefined, hence the copy.
    const RenderTexture::Temporary last(m_Target->Size(), m_Target->Format());
    Graphics::Blit(*m_Target, *last);
    Graphics::Blit(*last, *m_Target, *m_Material);
}

}  // namespace Engine
