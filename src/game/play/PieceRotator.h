#pragma once

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/PointerEvents.h"

namespace tarnwick::ZUB {

class InGamePiece;

/// The turn button under a piece of the panel. It hides when the level is decided.
class PieceRotator final : public Engine::Component, public Engine::PointerDownHandler {
public:
    void LinkWithPiece(Engine::Ref<InGamePiece> piece) { m_Piece = piece; }

    /// Flips between white and the skin's colour.
    void Blink();
    void StopBlink() { RefreshAspect(); }
    void Hide() { Object().SetActive(false); }

    void OnPointerDown(const Engine::PointerData& pointer) override;

private:
    void OnCreate() override;
    void RefreshAspect();

    Engine::Ref<InGamePiece> m_Piece;
    Engine::Ref<Engine::SpriteRenderer> m_Renderer;
};

}  // namespace tarnwick::ZUB
