/*
 * Gives the renderer base the mesh, bounds and submesh draws of one object, all through GetMesh,
 * which finds the filter on first use and keeps it.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/Transform.h"

namespace Engine {

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("shadows", &MeshRenderer::m_Shadows);
}

Mesh* MeshRenderer::GetMesh() const {
    // Until a filter is found the lookup runs again at each call, so one added later is picked up.
    if (!m_Filter) m_Filter = GetComponent<MeshFilter>();
    return m_Filter ? m_Filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    return ToWorld(mesh ? mesh->GetBounds() : Bounds());
}

std::optional<DrawOrder> MeshRenderer::OrderIn(const Camera* camera) {
    if (m_Shadows == ShadowCastingMode::ShadowsOnly) return {};
    return Renderer::OrderIn(camera);
}

void MeshRenderer::Draw(Painter& painter) {
    Mesh* mesh = GetMesh();
    // A null mesh ends the loop before its submesh count is read.
    for (int i = 0; mesh && i < mesh->SubmeshCount(); ++i) {
        painter.Submesh(PaintOf(i), *mesh, i, GetTransform().LocalToWorld());
    }
}

}  // namespace Engine
