/*
 * Creates the piece on offer, ties it to its turn button and blinks that button as a hint.
 * `Initialize` has to come first, as the other methods use the piece it makes. The blinking
 * routine's handle doubles as the state that `Tutorializing` reports.
 */
#include "game/play/UIPieceHolder.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/DataManager.h"

namespace tarnwick::ZUB {

namespace {

constexpr float BLINK_INTERVAL = 0.25f;

}  // namespace

void UIPieceHolder::Describe(Engine::Fields<UIPieceHolder>& fields) {
    fields.Add("m_Rotator", &UIPieceHolder::m_Rotator);
    fields.Add("m_PieceData", &UIPieceHolder::m_PieceData);
    fields.Add("m_Rotation", &UIPieceHolder::m_Rotation);
}

void UIPieceHolder::Initialize() {
    m_Piece = Engine::Instantiate(Data::DataManager::PieceTemplate(), GetTransform())->GetComponent<InGamePiece>();
    m_Piece->Initialize(m_PieceData, m_Rotation, true);
    m_Rotator->LinkWithPiece(m_Piece);
}

void UIPieceHolder::SetAsActiveBatch(bool active) {
    m_Rotator->Object().SetActive(active);
    m_Piece->SetAsActiveBatch(active);
}

void UIPieceHolder::Tutorialize(Data::PieceRotation correctRotation) {
    // A second request replaces the first, so two routines never blink the same button.
    m_Tutorialization.Stop();
    m_Tutorialization = StartRoutine(Co_Blink(correctRotation));
}

Engine::Routine UIPieceHolder::Co_Blink(Data::PieceRotation correctRotation) {
    float clock = 0.f;
    while (m_Piece->Rotation() != correctRotation && !m_Piece->IsInScene()) {
        if (clock > BLINK_INTERVAL) {
            // Keeps the remainder instead of starting from zero: with frames of 0.1 s the clock
            // reaches 0.3, blinks and goes on from 0.05.
            clock -= BLINK_INTERVAL;
            m_Rotator->Blink();
        }
        clock += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    m_Rotator->StopBlink();
}

}  // namespace tarnwick::ZUB
