#pragma once

#include "engine/scene/RectTransform.h"

/// Wrappers that read and write one channel of a transform's vector, and leave the others as they are. They hold only
/// a handle, so one whose target is gone raises `NullReferenceError`.
namespace Kestrune::QuickPrototyping {

template <class Target, class Vector, Vector (Target::*GET)() const, void (Target::*SET)(Vector)>
class QuickVector {
public:
    explicit QuickVector(Engine::Ref<Target> transform) : m_Transform(transform) {}

    float X() const { return Whole().x; }
    float Y() const { return Whole().y; }
    float Z() const requires(Vector::length() == 3) { return Whole().z; }

    void SetX(float x) const { Replace(0, x); }
    void SetY(float y) const { Replace(1, y); }
    void SetZ(float z) const requires(Vector::length() == 3) { Replace(2, z); }

private:
    Vector Whole() const { return ((*m_Transform).*GET)(); }

    void Replace(int channel, float value) const {
        Vector whole = Whole();
        whole[channel] = value;
        ((*m_Transform).*SET)(whole);
    }

    Engine::Ref<Target> m_Transform;
};

template <Engine::Vec3 (Engine::Transform::*GET)() const, void (Engine::Transform::*SET)(Engine::Vec3)>
using QuickTransform = QuickVector<Engine::Transform, Engine::Vec3, GET, SET>;

using QuickTransformPosition = QuickTransform<&Engine::Transform::Position, &Engine::Transform::SetPosition>;
using QuickTransformLocalPosition =
    QuickTransform<&Engine::Transform::LocalPosition, &Engine::Transform::SetLocalPosition>;
using QuickTransformLocalScale = QuickTransform<&Engine::Transform::LocalScale, &Engine::Transform::SetLocalScale>;

/// In Euler degrees. The angles are read back from the rotation, so they may differ from those written.
using QuickTransformRotation = QuickTransform<&Engine::Transform::EulerAngles, &Engine::Transform::SetEulerAngles>;
using QuickTransformLocalRotation =
    QuickTransform<&Engine::Transform::LocalEulerAngles, &Engine::Transform::SetLocalEulerAngles>;

using QuickTransformAnchoredPosition =
    QuickVector<Engine::RectTransform, Engine::Vec2, &Engine::RectTransform::AnchoredPosition,
                &Engine::RectTransform::SetAnchoredPosition>;

}  // namespace Kestrune::QuickPrototyping
