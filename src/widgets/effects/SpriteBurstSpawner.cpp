/*
 * Takes sprites from a pool that it adds to its own object and runs one routine for each: an
 * optional wait, a burst outwards, then a bowed flight to the destination. The value is split when
 * the burst is spawned, and each routine carries its share until its sprite arrives. An arrival
 * gives the sprite back to the pool, reports the share and counts down to the final event. Bursts
 * may overlap, and then they share the pool and the counter.
 */
#include "widgets/effects/SpriteBurstSpawner.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Widgets {

using namespace Engine;

namespace {

/// A bump that peaks in mid-flight.
const Curve SPREAD_CURVE({{0.f, 0.f, 2.34f, 2.34f, 0.f, 0.23f},
                          {0.5f, 1.f, 0.f, 0.f, 0.33f, 0.33f},
                          {1.f, 0.f, -3.82f, -3.82f, 0.11f, 0.f}});

}  // namespace

void SpriteBurstSpawner::Describe(Fields<SpriteBurstSpawner>& fields) {
    fields.Add("m_PooledObject", &SpriteBurstSpawner::m_PooledObject);
    fields.Add("m_InitialCount", &SpriteBurstSpawner::m_InitialCount);
    fields.Add("m_DestinationTransform", &SpriteBurstSpawner::m_DestinationTransform);
    fields.Add("m_BurstSoundEvent", &SpriteBurstSpawner::m_BurstSoundEvent);
    fields.Add("m_ReachSoundEvent", &SpriteBurstSpawner::m_ReachSoundEvent);
    fields.Add("m_ScaleMin", &SpriteBurstSpawner::m_ScaleMin);
    fields.Add("m_ScaleMax", &SpriteBurstSpawner::m_ScaleMax);
    fields.Add("m_Spread", &SpriteBurstSpawner::m_Spread);
    fields.Add("m_BurstDelay", &SpriteBurstSpawner::m_BurstDelay);
    fields.Add("m_BurstDurationMin", &SpriteBurstSpawner::m_BurstDurationMin);
    fields.Add("m_BurstDurationMax", &SpriteBurstSpawner::m_BurstDurationMax);
    fields.Add("m_BurstRadiusMin", &SpriteBurstSpawner::m_BurstRadiusMin);
    fields.Add("m_BurstRadiusMax", &SpriteBurstSpawner::m_BurstRadiusMax);
    fields.Add("m_BurstProgressCurve", &SpriteBurstSpawner::m_BurstProgressCurve);
    fields.Add("m_BurstScaleCurve", &SpriteBurstSpawner::m_BurstScaleCurve);
    fields.Add("m_TravelDurationMin", &SpriteBurstSpawner::m_TravelDurationMin);
    fields.Add("m_TravelDurationMax", &SpriteBurstSpawner::m_TravelDurationMax);
    fields.Add("m_TravelProgressCurve", &SpriteBurstSpawner::m_TravelProgressCurve);
    fields.Add("m_TravelScaleCurve", &SpriteBurstSpawner::m_TravelScaleCurve);
}

void SpriteBurstSpawner::OnCreate() {
    m_ObjectPool = Object().AddComponent<Pooling::ObjectPool>();
    m_ObjectPool->SetPoolData(m_PooledObject, m_InitialCount, Pooling::ObjectPool::ExtensionMethod::Add);
}

// Disabling the component alone, while its object stays active, leaves the pool as it is.
void SpriteBurstSpawner::OnDisable() {
    // The flights have ended with the object's routines. Their sprites must not hang in the air when it comes back.
    if (m_ObjectPool && !Object().ActiveInHierarchy()) m_ObjectPool->Clear();
}

// With an amount of 0 the loop starts no flight, so neither arrival event follows, though the
// burst sound is still requested.
void SpriteBurstSpawner::Spawn(int amount, double value, std::optional<Vec3> position) {
    Audio::AudioManager::PlayNumber(m_BurstSoundEvent);
    m_RemainingSprites = amount;
    double given = 0.0;
    for (int i = 1; i <= amount; ++i) {
        // Rounds the running total and not the share, so that rounding errors do not add up. A
        // value of 10 for 4 sprites gives totals of 2, 5, 7 and 10, and so shares of 2, 3, 2 and
        // 3. The last total is the value itself, which puts any fraction into the last share.
        const double total = i < amount ? std::floor(value / amount * i) : value;
        StartRoutine(Co_Fly(m_ObjectPool->PoolTake()->GetTransform(), position.value_or(GetTransform().Position()),
                            total - given));
        given = total;
    }
}

// The random numbers are drawn once, so a sprite keeps its pace and size for the whole flight. The
// start is a copy and stays put if the spawner moves.
Routine SpriteBurstSpawner::Co_Fly(Ref<Transform> sprite, Vec3 start, double share) {
    const float radius = Random().Range(m_BurstRadiusMin, m_BurstRadiusMax);
    const float burstTime = Random().Range(m_BurstDurationMin, m_BurstDurationMax);
    const float travelTime = Random().Range(m_TravelDurationMin, m_TravelDurationMax);
    const float scale = Random().Range(m_ScaleMin, m_ScaleMax);
    const Vec2 offset = radius * Random().InsideUnitCircle();

    // A sprite that bursts to one side of the way bows out on that side.
    const Vec3 direction = Normalized(m_DestinationTransform->Position() - start);
    // The way turned a quarter to the left: a flight along (1, 0) has the side (0, 1).
    const Vec2 side(-direction.y, direction.x);
    // The dot product tells how far the burst went sideways, and to which side. With a radius of
    // 80 and a spread of 0.5, a burst straight to the left bows by 40, one to the right by -40,
    // and one along the way not at all.
    const Vec2 bow = side * radius * m_Spread * glm::dot(Normalized(offset), side);

    sprite->SetPosition(start);
    if (m_BurstDelay > 0.f) {
        // The routine was started on the spawner and not on the sprite, so it can switch the
        // sprite off and still wake it after the wait.
        sprite->Object().SetActive(false);
        co_await Seconds(Random().Range(0.f, m_BurstDelay));
        sprite->Object().SetActive(true);
    }

    const Vec3 burstPoint(Vec2(start) + offset, 0.f);
    // Draws first and then advances the clock, so t stays below 1. A duration of 0 skips the loop,
    // and with it the division.
    for (float clock = 0.f; clock < burstTime;) {
        const float t = clock / burstTime;
        sprite->SetLocalScale(scale * m_BurstScaleCurve.Evaluate(t));
        sprite->SetPosition(Lerp(start, burstPoint, m_BurstProgressCurve.Evaluate(t)));
        clock += Time::DeltaTime();
        co_await NextFrame();
    }

    // Begins where the last burst frame left the sprite, which may be short of the burst point, so
    // that it does not jump.
    const Vec2 from = sprite->Position();
    for (float clock = 0.f; clock < travelTime;) {
        const float t = clock / travelTime;
        // The destination is read in every frame, so a moving one is still met.
        const Vec2 onLine = Lerp(from, Vec2(m_DestinationTransform->Position()), m_TravelProgressCurve.Evaluate(t));
        // The spread curve is 0 at both ends and 1 half-way, so the path leaves the straight line
        // and comes back to it.
        sprite->SetPosition({onLine + bow * SPREAD_CURVE.Evaluate(t), 0.f});
        sprite->SetLocalScale(scale * m_TravelScaleCurve.Evaluate(t));
        clock += Time::DeltaTime();
        co_await NextFrame();
    }
    Arrive(sprite->Object(), share);
}

void SpriteBurstSpawner::Arrive(SceneObject& sprite, double share) {
    m_ObjectPool->PoolReturn(sprite);
    Audio::AudioManager::PlayNumber(m_ReachSoundEvent);
    OnSpriteReachedDestination.Raise(share);
    // Tests for exactly 0, so arrivals that take the counter below it do not raise the event
    // again.
    if (--m_RemainingSprites == 0) OnAllSpritesReachedDestination.Raise();
}

}  // namespace Kestrune::Widgets
