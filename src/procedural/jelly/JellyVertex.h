#pragma once

#include "engine/scene/Transform.h"

namespace Kestrune::JellyPhysics {

/// One vertex of a jelly: a damped spring tied to its rest position, in the object's space. Each operation covers the
/// time of the present frame or physics step.
class JellyVertex {
public:
    JellyVertex(int index, Engine::Vec3 restPosition, Engine::Vec3 position, Engine::Vec3 velocity)
        : verticeIndex(index),
          initialVertexPosition(restPosition),
          currentVertexPosition(position),
          currentVelocity(velocity) {}

    int Index() const { return verticeIndex; }
    Engine::Vec3 GetCurrentDisplacement() const { return currentVertexPosition - initialVertexPosition; }
    Engine::Vec3 GetCurrentVelocity() const { return currentVelocity; }
    Engine::Vec3 GetCurrentVertexPosition() const { return currentVertexPosition; }
    void SetCurrentVertexPosition(Engine::Vec3 position) { currentVertexPosition = position; }

    /// The pull of the spring.
    void UpdateVelocity(float bounceSpeed);
    /// The damping.
    void Settle(float stiffness);
    /// Pushes away from a point of the world, half as hard at a local distance of 1.
    void ApplyPressureToVertex(const Engine::Transform& transform, Engine::Vec3 position, float pressure);

private:
    int verticeIndex;
    Engine::Vec3 initialVertexPosition;
    Engine::Vec3 currentVertexPosition;
    Engine::Vec3 currentVelocity;
};

}  // namespace Kestrune::JellyPhysics
