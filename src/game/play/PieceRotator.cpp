/*
 * Turns the linked piece when pressed, with a sound and a light haptic tap. Its colour comes from
 * the equipped palette and is read again whenever a skin is equipped.
 */
#include "game/play/PieceRotator.h"

#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/play/GameController.h"
#include "game/play/InGamePiece.h"
#include "presentation/feedback/HapticsEngine.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB {

void PieceRotator::OnCreate() {
    m_Renderer = GetComponent<Engine::SpriteRenderer>();
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &PieceRotator::RefreshAspect);
    GameController::OnWin.Subscribe(this, &PieceRotator::Hide);
    GameController::OnLose.Subscribe(this, &PieceRotator::Hide);
    RefreshAspect();
}

void PieceRotator::RefreshAspect() {
    m_Renderer->SetColor(Data::DataManager::EquippedArtPalette()->RotateButtonColor);
}

// The renderer's current colour is the only state, so each call undoes the one before, and a
// palette colour that is itself white shows no blink.
void PieceRotator::Blink() {
    if (m_Renderer->GetColor() == Engine::Color::White()) {
        RefreshAspect();
    } else {
        m_Renderer->SetColor(Engine::Color::White());
    }
}

void PieceRotator::OnPointerDown(const Engine::PointerData& /*pointer*/) {
    // A piece held at the drop line or released there no longer turns, and the press gives no
    // sound or tap.
    if (!m_Piece || m_Piece->IsInScene()) return;
    m_Piece->Rotate90();
    Wendle::Sound::SoundEngine::PlayEvent(Audio::ZUBSoundEvents::PieceRotation);
    Wendle::Haptics::HapticsEngine::LightImpact();
}

}  // namespace tarnwick::ZUB
