#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;

/// A canvas's enabled graphics in drawing order, each with the groups and masks above it. Drawing and hit-testing both
/// read this list, so a pointer lands on what is drawn. It holds only until the scene's structure changes.
class CanvasContents {
public:
    static constexpr int NONE = -1;

    struct Item {
        Graphic* graphic = nullptr;
        int group = NONE;
        int clip = NONE;
        bool drawn = true;
        bool hittable = false;
    };

    struct Clip {
        RectTransform* rect = nullptr;
        Vec4 padding;
        Graphic* shape = nullptr;  ///< Null for a plain rectangle.
        int outer = NONE;
    };

    /// Walks the hierarchy again if it may have changed.
    void Refresh(Canvas& canvas);
    void Invalidate() { m_IsValid = false; }

    std::span<const Item> Items() const { return m_Items; }
    const Clip& ClipAt(int index) const { return m_Clips[index]; }
    /// The product of the item's groups.
    float AlphaOf(const Item& item) const;
    /// The topmost graphic that takes pointers at that point of the canvas's plane, or null.
    Graphic* HitTest(Vec3 world) const;

private:
    struct Group {
        CanvasGroup* group;
        int outer;
    };

    int AddGroup(CanvasGroup& group, int outer);
    int AddGroupsAbove(const Transform& transform);
    void Collect(Transform& transform, Item context, const Canvas& owner);
    bool IsHit(const Item& item, Vec3 world) const;

    std::vector<Item> m_Items;
    std::vector<Group> m_Groups;
    std::vector<Clip> m_Clips;
    std::uint64_t m_StructureVersion = 0;
    bool m_IsValid = false;
};

}  // namespace Engine
