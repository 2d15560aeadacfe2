#pragma once

#include <string_view>

#include "engine/render/Camera.h"

namespace CameraExtensions {

/// These raise `ArgumentNullError` for "" and `ArgumentError` for an unknown layer, and then change nothing.
void AddCulling(Engine::Camera& c, std::string_view maskName);
void RemoveCulling(Engine::Camera& c, std::string_view maskName);

/// The screen point divided by the camera's size in pixels.
Engine::Vec2 GetNormalizedScreenPosition(const Engine::Camera& c, Engine::Vec3 position);

/// These fit the view's width instead of its height, at the present aspect. `fov` is in degrees, `size` half the width.
void SetHorizontalFOV(Engine::Camera& c, float fov);
void SetHorizontalOrthographicSize(Engine::Camera& c, float size);

/// What a pixel shows of the plane that faces the camera at that distance.
Engine::Vec3 GetWorldPositionOnPlane(const Engine::Camera& c, Engine::Vec2 screenPosition, float distanceFromCamera);

}  // namespace CameraExtensions
