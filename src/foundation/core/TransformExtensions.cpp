/*
 * Changes transforms and UI rectangles: their children, layers, scale, position and edges. The
 * setters for a single axis read the current vector, replace one component with a helper from
 * `VectorExtensions` and write the whole vector back.
 */
#include "foundation/core/TransformExtensions.h"

#include <ranges>

#include "engine/core/Errors.h"
#include "foundation/core/VectorExtensions.h"

namespace TransformExtensions {

using namespace Engine;
using namespace VectorExtensions;

namespace {

// `replace` is `SetX`, `SetY` or `SetZ`, and its type picks the `Vec3` overload. A value outside
// the enum falls through the switch to the error.
void SetPosition(Transform& t, Vec3 (*replace)(Vec3, float), float value, Space space) {
    switch (space) {
        case Space::World: return t.SetPosition(replace(t.Position(), value));
        case Space::Self: return t.SetLocalPosition(replace(t.LocalPosition(), value));
    }
    throw OutOfRangeError("space");
}

}  // namespace

void ClearChildren(Transform& t, bool isImmediate) {
    // A copy of the list, because destroying children at once changes the transform's own list
    // during the loop.
    const auto children = t.Children();
    for (const Ref<Transform> child : children | std::views::reverse) {
        if (!child) continue;
        isImmediate ? DestroyImmediate(child->Object()) : Destroy(child->Object());
    }
}

std::vector<Ref<Transform>> DeparentChildren(Transform& t) {
    // Taken before the first move, as each `SetParent` takes a child away from `t`. This copy is
    // also the result.
    const auto children = t.Children();
    for (const Ref<Transform> child : children | std::views::reverse) child->SetParent(t.Parent());
    return children;
}

void Reparent(Transform& t, std::span<const Ref<Transform>> children) {
    for (const Ref<Transform> child : children) child->SetParent(t);
}

std::string GetPath(const Transform& current) {
    return current.Object().Path();
}

void SetLayer(Transform& t, int layer) {
    for (const auto member : t.GetComponentsInChildren<Transform>(Inactive::Include)) member->Object().SetLayer(layer);
}

void SetGlobalScale(Transform& t, Vec3 globalScale) {
    // Without a parent nothing is inherited, so the local scale equals the global one.
    const Vec3 inherited = t.Parent() ? t.Parent()->WorldScale() : Vec3(1.f);
    Vec3 local(1.f);
    for (int axis = 0; axis < 3; ++axis) {
        // For a wanted scale of 1 under parent scales of 2, 4 and 0, the local scale becomes 0.5,
        // 0.25 and 1; the check avoids dividing by zero.
        if (inherited[axis] != 0.f) local[axis] = globalScale[axis] / inherited[axis];
    }
    t.SetLocalScale(local);
}

RectTransform& SetLeft(RectTransform& rt, float left) {
    rt.SetOffsetMin(SetX(rt.OffsetMin(), left));
    return rt;
}

RectTransform& SetBottom(RectTransform& rt, float bottom) {
    rt.SetOffsetMin(SetY(rt.OffsetMin(), bottom));
    return rt;
}

RectTransform& SetRight(RectTransform& rt, float right) {
    // The maximum offset points outward from the anchor, so a distance inside it is negative: 10
    // is stored as -10.
    rt.SetOffsetMax(SetX(rt.OffsetMax(), -right));
    return rt;
}

RectTransform& SetTop(RectTransform& rt, float top) {
    rt.SetOffsetMax(SetY(rt.OffsetMax(), -top));
    return rt;
}

RectTransform& SetPivot(RectTransform& rt, Vec2 pivot) {
    // How far the pivot travels inside the unscaled rectangle: from 0 to 0.5 on a width of 100 is
    // 50. Scale and rotation then carry that into the parent's space, so at scale 2 the position
    // moves by 100. This must be worked out before `SetPivot`, while the old pivot can still be
    // read.
    const Vec3 shift((pivot - rt.Pivot()) * rt.GetRect().Size(), 0.f);
    const Vec3 position = rt.LocalPosition() + rt.LocalRotation() * (shift * rt.LocalScale());
    rt.SetPivot(pivot);
    rt.SetLocalPosition(position);
    return rt;
}

void CopyFrom(RectTransform& rt, const RectTransform& source) {
    rt.SetPivot(source.Pivot());
    rt.SetAnchorMin(source.AnchorMin());
    rt.SetAnchorMax(source.AnchorMax());
    // The world position makes both pivots coincide even when the two rectangles have different
    // parents.
    rt.SetPosition(source.Position());
    rt.SetSizeDelta(source.SizeDelta());
}

void SetScaleX(Transform& t, float scale) {
    t.SetLocalScale(SetX(t.LocalScale(), scale));
}

void SetScaleY(Transform& t, float scale) {
    t.SetLocalScale(SetY(t.LocalScale(), scale));
}

void SetScaleZ(Transform& t, float scale) {
    t.SetLocalScale(SetZ(t.LocalScale(), scale));
}

void SetPositionX(Transform& t, float value, Space space) {
    SetPosition(t, SetX, value, space);
}

void SetPositionY(Transform& t, float value, Space space) {
    SetPosition(t, SetY, value, space);
}

void SetPositionZ(Transform& t, float value, Space space) {
    SetPosition(t, SetZ, value, space);
}

}  // namespace TransformExtensions
