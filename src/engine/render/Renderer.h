#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// Base of the components that draw something at their object, for every camera whose culling mask has its layer.
///
/// Stored: "material" or a list of "materials", "sortingOrder", and "overlay": true to be drawn among the overlay
/// canvases instead of by cameras.
class Renderer : public Drawable {
public:
    static void Describe(Fields<Renderer>& fields);

    /// The materials as given; a change to one shows on all its users. A false one draws as `Material::Default`.
    const std::vector<Ref<Material>>& SharedMaterials() const { return m_Materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { m_Materials = std::move(materials); }
    /// The first.
    Ref<Material> SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front(); }
    void SetSharedMaterial(Ref<Material> material);

    /// This renderer's own copy of that material, "Name (Instance)", which takes the shared one's place at the first
    /// call and lives as long as the renderer. Raises `OutOfRangeError`.
    Material& OwnMaterial(int index = 0);

    /// Overrides the materials' values for this renderer alone. Renderers with equal blocks still batch.
    PropertyBlock& Properties() { return m_Properties; }

    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }

    /// Whether one of its materials writes depth.
    bool IsOpaque() const;
    /// The box around what is drawn, in the world.
    virtual Bounds WorldBounds() const = 0;

    std::optional<DrawOrder> OrderIn(const Camera* camera) override;

protected:
    /// The material of that index and the property block.
    Paint PaintOf(std::size_t index = 0) const;
    /// The box in the world around a box in the object's space.
    Bounds ToWorld(const Bounds& local) const;

private:
    void TakeStoredMaterial();

    std::vector<Ref<Material>> m_Materials{1};
    Ref<Material> m_StoredMaterial;
    std::vector<std::unique_ptr<Material>> m_OwnMaterials;
    PropertyBlock m_Properties;
    int m_SortingOrder = 0;
    bool m_Overlay = false;
};

}  // namespace Engine
