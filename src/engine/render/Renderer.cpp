/*
 * Holds what renderers have in common: their materials, their place in the drawing order and the
 * box they fill in the world. The drawing code asks OrderIn once for a camera or for the overlay,
 * and an empty answer means that the renderer is not drawn there. Derived classes supply
 * WorldBounds, for which ToWorld helps, and take their material and property block from PaintOf.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/Camera.h"
#include "engine/render/ShaderPass.h"
#include "engine/scene/Transform.h"

namespace Engine {

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::m_StoredMaterial);
    fields.Add("materials", &Renderer::m_Materials);
    fields.Add("sortingOrder", &Renderer::m_SortingOrder);
    fields.Add("overlay", &Renderer::m_Overlay);
    fields.AfterLoad(&Renderer::TakeStoredMaterial);
}

// Runs after loading, so a single "material" replaces the first entry of "materials". The exchange
// leaves the stored field empty.
void Renderer::TakeStoredMaterial() {
    if (m_StoredMaterial) SetSharedMaterial(std::exchange(m_StoredMaterial, nullptr));
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (m_Materials.empty()) m_Materials.emplace_back();
    m_Materials.front() = material;
}

Material& Renderer::OwnMaterial(int index) {
    if (index < 0 || index >= std::ssize(m_Materials))
        throw OutOfRangeError(fmt::format("There is no material {}.", index));
    Ref<Material>& slot = m_Materials[index];
    // The slot is compared by address with the copies made so far. A second call therefore returns
    // the same copy, while a shared material set since then is cloned anew. Older copies stay
    // alive in the list.
    if (std::ranges::none_of(m_OwnMaterials, [&](const auto& own) { return own.get() == slot.Get(); })) {
        slot = *m_OwnMaterials.emplace_back((slot ? *slot : Material::Default()).Clone());
        slot->SetName(slot->Name() + " (Instance)");
    }
    return *slot;
}

std::optional<DrawOrder> Renderer::OrderIn(const Camera* camera) {
    // An overlay renderer answers only to the null camera, any other only to real ones.
    if (m_Overlay != (camera == nullptr)) return {};
    if (!camera) return DrawOrder{m_SortingOrder};
    if (!camera->CullingMask().Contains(Object().Layer())) return {};
    const Transform& eye = camera->GetTransform();
    // The depth is measured along the view direction, not as a straight distance: a centre 3 to
    // the side and 4 ahead gives 4.
    return DrawOrder{m_SortingOrder, glm::dot(WorldBounds().Center() - eye.Position(), eye.Forward()), IsOpaque()};
}

bool Renderer::IsOpaque() const {
    return std::ranges::any_of(
        m_Materials, [](Ref<Material> material) { return material && material->GetShader().Pass(0).IsOpaque(); });
}

Paint Renderer::PaintOf(std::size_t index) const {
    // An index past the list gives a null material rather than an error.
    return {.material = index < m_Materials.size() ? m_Materials[index].Get() : nullptr, .properties = &m_Properties};
}

// Each column of the matrix is a local axis in the world, and the absolute values add up the
// farthest reach along each world axis. A cube with extents 0.5 turned by 45 degrees about z
// reaches 0.354 + 0.354 = 0.707 along x and y. The result encloses the turned box, and may be
// larger than it.
Bounds Renderer::ToWorld(const Bounds& local) const {
    const Mat4& matrix = GetTransform().LocalToWorld();
    const Vec3 center = matrix * Vec4(local.Center(), 1.f);
    Vec3 extents;
    for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vec3(matrix[axis]) * local.Extents()[axis]);
    return {center - extents, center + extents};
}

}  // namespace Engine
