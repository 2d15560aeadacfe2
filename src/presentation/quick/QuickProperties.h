/*
 * Gives short names to the single-channel wrappers. The transform functions take a component and
 * pass on its transform, while the `Color` overloads choose the wrapper by the target's type. Each
 * returns a wrapper by value that keeps no vector or colour, so it can be stored and used again,
 * and reads the target afresh at every call.
 */
#pragma once

#include "presentation/quick/QuickColor.h"
#include "presentation/quick/QuickVector.h"

/// One-line access to a single channel: `QuickProperties::Position(*this).SetY(5.f)`.
namespace Kestrune::QuickPrototyping::QuickProperties {

inline auto Position(const Engine::Component& component) {
    return QuickTransformPosition(component.GetTransform());
}

inline auto LocalPosition(const Engine::Component& component) {
    return QuickTransformLocalPosition(component.GetTransform());
}

inline auto Rotation(const Engine::Component& component) {
    return QuickTransformRotation(component.GetTransform());
}

inline auto LocalRotation(const Engine::Component& component) {
    return QuickTransformLocalRotation(component.GetTransform());
}

inline auto LocalScale(const Engine::Component& component) {
    return QuickTransformLocalScale(component.GetTransform());
}

/// Raises `InvalidCastError` unless the component is on a UI rectangle.
inline auto AnchoredPosition(const Engine::Component& component) {
    return QuickTransformAnchoredPosition(component.GetRectTransform());
}

inline auto Color(Engine::Image& image) {
    return QuickImageColor(image);
}

inline auto Color(Engine::SpriteRenderer& spriteRenderer) {
    return QuickSpriteRendererColor(spriteRenderer);
}

// `colorName` becomes a `PropertyId` here once, so a wrapper kept for repeated writes does not
// convert it again.
inline auto Color(Engine::Material& material, std::string_view colorName) {
    return QuickMaterialColor(material, colorName);
}

}  // namespace Kestrune::QuickPrototyping::QuickProperties
