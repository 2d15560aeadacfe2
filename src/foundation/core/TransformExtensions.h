#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/scene/RectTransform.h"

namespace TransformExtensions {

enum class Space { World, Self };

/// Destroys the children, last first: now, or else at the end of the frame.
void ClearChildren(Engine::Transform& t, bool isImmediate = false);
/// Hands the children to the transform's own parent and returns them in their former order, ready for `Reparent`.
/// Both keep world positions.
std::vector<Engine::Ref<Engine::Transform>> DeparentChildren(Engine::Transform& t);
void Reparent(Engine::Transform& t, std::span<const Engine::Ref<Engine::Transform>> children);

/// "/Root/Panel/Button".
std::string GetPath(const Engine::Transform& current);
/// Of the object and all its descendants.
void SetLayer(Engine::Transform& t, int layer);
/// An axis that an ancestor scales to zero gets a local scale of 1.
void SetGlobalScale(Engine::Transform& t, Engine::Vec3 globalScale);

/// Each moves one edge to that distance inside its anchor.
Engine::RectTransform& SetLeft(Engine::RectTransform& rt, float left);
Engine::RectTransform& SetBottom(Engine::RectTransform& rt, float bottom);
Engine::RectTransform& SetRight(Engine::RectTransform& rt, float right);
Engine::RectTransform& SetTop(Engine::RectTransform& rt, float top);
/// Without moving the rectangle on the screen.
Engine::RectTransform& SetPivot(Engine::RectTransform& rt, Engine::Vec2 pivot);
/// Takes the source's pivot, anchors, world position and size delta.
void CopyFrom(Engine::RectTransform& rt, const Engine::RectTransform& source);

void SetScaleX(Engine::Transform& t, float scale);
void SetScaleY(Engine::Transform& t, float scale);
void SetScaleZ(Engine::Transform& t, float scale);

void SetPositionX(Engine::Transform& t, float value, Space space);
void SetPositionY(Engine::Transform& t, float value, Space space);
void SetPositionZ(Engine::Transform& t, float value, Space space);

}  // namespace TransformExtensions
