#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/render/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Emits, moves and draws small sprites that face the camera, in scaled time. It has random numbers of its own, so it
/// never disturbs a seeded game. Disabling it clears it.
///
/// Stored, beside the fields of `Renderer`: those of `ParticleSettings` under "settings", "playOnEnable", "stopAction".
class ParticleSystem final : public Renderer {
public:
    /// What happens once emission has ended and the last particle is gone. `Callback` raises `OnStopped`.
    enum class StopAction { None, Disable, Destroy, Callback };

    static void Describe(Fields<ParticleSystem>& fields);

    ParticleSettings& Settings() { return m_Settings; }
    void SetStopAction(StopAction action) { m_StopAction = action; }

    /// Starts a run, unless one is emitting. Particles of earlier runs live on.
    void Play();
    /// Ends the emission. The particles live on.
    void Stop() { m_Emitting = false; }
    /// Removes every particle.
    void Clear() { m_Particles.clear(); }
    void Emit(int count);

    /// From `Play` until the stop action.
    bool IsPlaying() const { return m_Playing; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    Bounds WorldBounds() const override;
    std::optional<DrawOrder> OrderIn(const Camera* camera) override;
    void Draw(Painter& painter) override;

    Event<> OnStopped;

private:
    struct Particle {
        Vec3 position;  ///< From the object (or `origin`), along the world's axes, in the object's units.
        Vec3 velocity;
        Vec3 origin;  ///< Where the object stood at its birth.
        Vec2 size;
        Color color;
        float age, lifetime;
        float rotation, spin, tumble, phase;
        int sprite;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void RunEmission(float seconds);
    void Move(float seconds);
    void Finish();
    float Pick(Vec2 range) { return m_Random.Range(range.x, range.y); }
    float UnitSize() const;
    Vec3 WorldPosition(const Particle& particle, float unit) const;

    ParticleSettings m_Settings;
    bool m_PlayOnEnable = true;
    StopAction m_StopAction = StopAction::None;

    std::vector<Particle> m_Particles;
    RandomGenerator m_Random{InstanceId()};
    float m_Time = 0.f;  ///< Into the present run.
    float m_Owed = 0.f;  ///< The fraction of a particle that the rate has built up.
    bool m_Emitting = false;
    bool m_Playing = false;
};

}  // namespace Engine
