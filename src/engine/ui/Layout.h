#pragma once

#include "engine/ui/LayoutSource.h"

/// Automatic layout. It runs after the late updates, and only for the groups and fitters whose own rectangle, children
/// or content have changed.
namespace Engine::Layout {

/// Arranges the rectangle and everything below it now.
void RebuildNow(RectTransform& rect);
/// Has the layout that this rectangle takes part in rebuilt in this frame.
void MarkDirty(Transform& rect);

/// What the object's enabled layout sources ask for; 0 where none has an opinion.
LayoutSize Measure(const RectTransform& rect, Axis axis);

/// Fits the canvases and rebuilds what has changed. The runtime calls it in every frame.
void Update();

}  // namespace Engine::Layout
