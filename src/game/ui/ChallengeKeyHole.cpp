/*
 * Lets a click trade one of the player's keys for the little lock on this hole. The press only
 * plays a sound, and the click that follows does the work in Pop, which tells the rest of the UI
 * through static events shared by all holes. Initialize puts a hole back to rest and can be called
 * again at any time, even during a flight.
 */
#include "game/ui/ChallengeKeyHole.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/ui/PointerUpDownButton.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using Audio::ZUBSoundEvents;
using Data::DataManager;
using Wendle::Sound::SoundEngine;

namespace {

bool HasKey() {
    return DataManager::PlayerData().Keys > 0;
}

}  // namespace

void ChallengeKeyHole::Describe(Fields<ChallengeKeyHole>& fields) {
    fields.Add("m_KeyHoleImage", &ChallengeKeyHole::m_KeyHoleImage);
    fields.Add("m_InitialForce", &ChallengeKeyHole::m_InitialForce);
    fields.Add("m_MaxXOffset", &ChallengeKeyHole::m_MaxXOffset);
    fields.Add("m_Gravity", &ChallengeKeyHole::m_Gravity);
    fields.Add("m_AngularVelocity", &ChallengeKeyHole::m_AngularVelocity);
}

void ChallengeKeyHole::OnCreate() {
    m_Button = GetComponent<PointerUpDownButton>();
    m_Button->OnPointerDown.Subscribe(
        this, [] { SoundEngine::PlayEvent(HasKey() ? ZUBSoundEvents::LockOpen : ZUBSoundEvents::ButtonFail); });
    m_Button->OnPointerClick.Subscribe(this, &ChallengeKeyHole::Pop);
    // The flight moves the picture step by step from where it is, so its resting pose has to be
    // kept before the first one.
    m_ImageLocalPosition = m_KeyHoleImage->LocalPosition();
    m_ImageRotation = m_KeyHoleImage->LocalRotation();
}

void ChallengeKeyHole::Initialize(bool lockActive, bool visible) {
    // A flight still running would carry the picture away again after the reset and hide it at its
    // end.
    StopAllRoutines();
    // Before its creation the picture has never flown, and its pose is not recorded yet.
    if (m_Button) {
        m_KeyHoleImage->SetLocalPosition(m_ImageLocalPosition);
        m_KeyHoleImage->SetLocalRotation(m_ImageRotation);
    }
    SetLockPresent(lockActive);
    // The picture is switched here and not in SetLockPresent, because Pop calls that while the
    // picture still has to be seen flying.
    m_KeyHoleImage->Object().SetActive(lockActive);
    Object().SetActive(visible);
}

void ChallengeKeyHole::SetLockPresent(bool present) {
    m_LockPresent = present;
    GetComponent<PointerUpDownButton>()->SetInteractable(present);
}

void ChallengeKeyHole::Pop() {
    if (!m_LockPresent) return;
    if (!HasKey()) {
        OnNotEnoughKeys.Raise();
        return;
    }
    // Cleared before anything is raised, so that no second click can spend another key on this
    // hole.
    SetLockPresent(false);
    DataManager::PlayerData().SpendKey();
    OnPop.Raise();
    StartRoutine(Co_FlyOff());
}

Routine ChallengeKeyHole::Co_FlyOff() {
    constexpr float FLIGHT_DURATION = 5.f;
    // Normalizing keeps the speed the same whatever the lean. Thrown straight up at 15 with a
    // gravity of 10, the picture turns after 1.5 seconds and is back at its start after 3.
    Vec3 velocity = Normalized(Vec3(Random().Range(-m_MaxXOffset, m_MaxXOffset), 1.f, 0.f)) * m_InitialForce;
    for (float clock = 0.f; clock < FLIGHT_DURATION; clock += Time::DeltaTime()) {
        m_KeyHoleImage->SetLocalPosition(m_KeyHoleImage->LocalPosition() + velocity * Time::DeltaTime());
        m_KeyHoleImage->SetLocalRotation(m_KeyHoleImage->LocalRotation() *
                                         RotationZ(m_AngularVelocity * Time::DeltaTime()));
        velocity.y -= m_Gravity * Time::DeltaTime();
        co_await NextFrame();
    }
    m_KeyHoleImage->Object().SetActive(false);
}

}  // namespace tarnwick::ZUB::UI
