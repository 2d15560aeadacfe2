#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// How a `ParticleSystem` emits and moves its particles. The stored names are the members'. A pair is a range that each
/// particle draws from. Lengths are in the object's units, so under a canvas they are the canvas's pixels.
struct ParticleSettings {
    struct Burst {
        static void Describe(Fields<Burst>& fields);

        float time = 0.f;  ///< Seconds into each run.
        int count = 30;
    };

    static void Describe(Fields<ParticleSettings>& fields);

    float duration = 1.f;  ///< Seconds of emission in one run.
    bool loop = false;
    float rate = 0.f;  ///< Particles a second.
    std::vector<Burst> bursts;
    int maxParticles = 1000;

    Vec3 box;              ///< Particles start anywhere in a box of this size,
    float radius = 0.f;    ///< plus anywhere in a disc of this radius.
    float spread = 360.f;  ///< They leave within a fan of this many degrees about the object's y, in its x-y plane.
    Vec2 speed{1.f};
    Vec2 lifetime{1.f};
    Vec3 gravity;      ///< Along the world's axes.
    float drag = 0.f;  ///< The rate at which speed is lost, per second.
    float sway = 0.f;  ///< The top speed of a sideways swing, as of a falling leaf.
    /// Whether particles stay behind when the object moves.
    bool worldSpace = false;

    std::vector<Ref<Sprite>> sprites;  ///< Each particle takes one; without any it is a plain rectangle.
    std::vector<Color> colors;         ///< Each particle takes one; white without any.
    Vec2 size{0.2f};                   ///< The width.
    Vec2 aspect{1.f};                  ///< Multiplies the height.
    Vec2 rotation;                     ///< Degrees.
    Vec2 spin;                         ///< Degrees a second in the plane of the picture.
    Vec2 tumble;                       ///< Degrees a second about its own x axis, which makes confetti flicker.
    Gradient colorOverLifetime;
    Curve sizeOverLifetime;  ///< 1 without keys.
};

}  // namespace Engine
