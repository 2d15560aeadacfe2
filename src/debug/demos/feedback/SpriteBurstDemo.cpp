/*
 * Turns a worth into a burst of sprites and adds it to the money as they arrive. `Burst` does not
 * touch the total; `OnSpriteReachedDestination` raises it share by share.
 */
#include "debug/demos/feedback/SpriteBurstDemo.h"

#include "engine/tween/TransformTweens.h"

namespace Kestrune::Widgets::Demo {

using namespace Engine;

namespace {

constexpr float COUNT_TIME = 0.1f;
constexpr float PUNCH = 0.5f;
constexpr float PUNCH_TIME = 0.12f;

}  // namespace

void SpriteBurstDemo::Describe(Fields<SpriteBurstDemo>& fields) {
    fields.Add("m_Spawner", &SpriteBurstDemo::m_Spawner);
    fields.Add("m_Money", &SpriteBurstDemo::m_Money);
    fields.Add("m_MaxSprites", &SpriteBurstDemo::m_MaxSprites);
    fields.Add("m_VideoReward", &SpriteBurstDemo::m_VideoReward);
}

void SpriteBurstDemo::OnCreate() {
    m_Money->SetValue(m_MoneyCount);
    m_Spawner->OnSpriteReachedDestination.Subscribe(this, &SpriteBurstDemo::OnSpriteReachedDestination);
}

void SpriteBurstDemo::Burst(int value) {
    // The cap limits the sprites, not the worth: with a cap of 24, a value of 100 sends 24 sprites
    // worth 100, and a value of 10 sends 10.
    m_Spawner->Spawn(std::min(value, m_MaxSprites), value);
}

void SpriteBurstDemo::OnVideoCompleted(bool rewarded) {
    if (rewarded) Burst(m_VideoReward);
}

void SpriteBurstDemo::OnSpriteReachedDestination(double share) {
    m_MoneyCount += share;
    m_Money->CountTo(m_MoneyCount, COUNT_TIME);

    Transform& label = m_Money->GetTransform();
    // Arrivals can follow faster than one punch lasts. Without the reset and the kill, a new punch
    // would start from a half-scaled label and leave it at the wrong size.
    label.SetLocalScale(1.f);
    KillTweens(label);
    TweenPunchScale(label, Vec3(PUNCH), PUNCH_TIME);
}

}  // namespace Kestrune::Widgets::Demo
