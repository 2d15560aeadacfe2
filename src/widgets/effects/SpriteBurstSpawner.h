#pragma once

#include <optional>

#include "engine/core/Curve.h"
#include "engine/scene/Transform.h"
#include "foundation/data/ObjectPool.h"

namespace Kestrune::Widgets {

/// Bursts pooled sprites, coins for instance, that then fly to a destination, each with its share of a value.
/// Distances are world units, which on an overlay canvas are pixels, and times are scaled seconds.
class SpriteBurstSpawner : public Engine::Component {
public:
    static void Describe(Engine::Fields<SpriteBurstSpawner>& fields);

    /// With the sprite's share.
    Engine::Event<double> OnSpriteReachedDestination;
    /// After as many arrivals as the latest `Spawn` had sprites, whichever burst they came from.
    Engine::Event<> OnAllSpritesReachedDestination;

    /// The shares are whole numbers, but for the last, and add up to the value. Without a position the burst starts at
    /// the spawner.
    void Spawn(int amount, double value, std::optional<Engine::Vec3> position = {});

private:
    void OnCreate() override;
    void OnDisable() override;
    Engine::Routine Co_Fly(Engine::Ref<Engine::Transform> sprite, Engine::Vec3 start, double share);
    void Arrive(Engine::SceneObject& sprite, double share);

    Engine::Ref<Engine::SceneObject> m_PooledObject;
    int m_InitialCount = 50;
    Engine::Ref<Engine::Transform> m_DestinationTransform;
    int m_BurstSoundEvent = 0;  ///< For `AudioManager::PlayNumber`; 0 or less is silent.
    int m_ReachSoundEvent = 0;
    float m_ScaleMin = 1.f;
    float m_ScaleMax = 1.4f;
    float m_Spread = 0.5f;     ///< How far the flights bow sideways, as a fraction of the burst's radius.
    float m_BurstDelay = 0.f;  ///< Each sprite appears at a random time up to this.
    float m_BurstDurationMin = 0.2f;
    float m_BurstDurationMax = 0.2f;
    float m_BurstRadiusMin = 50.f;
    float m_BurstRadiusMax = 100.f;
    Engine::Curve m_BurstProgressCurve = Engine::Curve::EaseInOut();
    Engine::Curve m_BurstScaleCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 1.f);
    float m_TravelDurationMin = 1.f;
    float m_TravelDurationMax = 1.2f;
    Engine::Curve m_TravelProgressCurve = Engine::Curve::EaseInOut();
    Engine::Curve m_TravelScaleCurve = Engine::Curve::Linear(0.f, 1.f, 1.f, 1.f);

    Engine::Ref<Pooling::ObjectPool> m_ObjectPool;
    int m_RemainingSprites = 0;
};

}  // namespace Kestrune::Widgets
