#pragma once

#include "engine/scene/RectTransform.h"

namespace Engine {

/// The component of a vector that lies along the axis.
inline float Along(Vec2 vector, Axis axis) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// The room that a rectangle asks for along one axis. A negative number means no opinion.
struct LayoutSize {
    float min = -1.f;
    float preferred = -1.f;
    float flexible = -1.f;  ///< Its share of the room that is left over.
};

/// A component with an opinion on its rectangle's size. It calls `Layout::MarkDirty` when that changes.
struct LayoutSource {
    virtual ~LayoutSource() = default;
    /// Widths are settled before heights are asked for.
    virtual LayoutSize Measure(Axis axis) = 0;
    /// Of the sources on one object, the highest priority holds, and within it the largest number.
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace Engine
