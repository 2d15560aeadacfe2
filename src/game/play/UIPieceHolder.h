#pragma once

#include "game/play/InGamePiece.h"
#include "game/play/PieceRotator.h"

namespace tarnwick::ZUB {

/// One place of the panel: it makes the piece that it offers, and has its turn button.
class UIPieceHolder final : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIPieceHolder>& fields);

    void Initialize();
    /// Offers the mirror image instead. Call it before `Initialize`.
    void Mirror() { MirrorShape(m_PieceData, m_Rotation); }
    void SetAsActiveBatch(bool active);

    /// Blinks the turn button until the piece has that rotation or is carried into the arena.
    void Tutorialize(Data::PieceRotation correctRotation);
    bool Tutorializing() const { return static_cast<bool>(m_Tutorialization); }

    Engine::Ref<InGamePiece> Piece() const { return m_Piece; }
    Engine::Ref<PieceRotator> Rotator() const { return m_Rotator; }

private:
    Engine::Routine Co_Blink(Data::PieceRotation correctRotation);

    Engine::Ref<PieceRotator> m_Rotator;
    Engine::Ref<Data::PieceData> m_PieceData;
    Data::PieceRotation m_Rotation = Data::PieceRotation::_0;

    Engine::Ref<InGamePiece> m_Piece;
    Engine::RoutineHandle m_Tutorialization;
};

}  // namespace tarnwick::ZUB
