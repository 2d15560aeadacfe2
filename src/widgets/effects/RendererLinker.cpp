/*
 * Fills a renderer's slots with one material and restores the remembered list. Linking reads that
 * list only once, so a switched material is not mistaken for a default.
 */
#include "widgets/effects/RendererLinker.h"

namespace Kestrune::Widgets {

using namespace Engine;

void RendererLinker::Link() {
    if (m_Renderer) return;
    m_Renderer = GetComponent<Renderer>();
    m_DefaultMaterials = m_Renderer->SharedMaterials();
}

void RendererLinker::SwitchMaterial(Ref<Material> material) {
    Link();
    m_Renderer->SetSharedMaterials(std::vector(m_DefaultMaterials.size(), material));
}

void RendererLinker::ResetMaterial() {
    if (m_Renderer) m_Renderer->SetSharedMaterials(m_DefaultMaterials);
}

}  // namespace Kestrune::Widgets
