#pragma once

#include <vector>

#include "game/play/Arena.h"
#include "game/play/PiecePanel.h"

namespace tarnwick::ZUB {

/// The root of a level: its arena, the pieces placed in advance, the hint ghosts and the panel. It builds itself when
/// it first becomes active.
class Level final : public Engine::Component {
public:
    enum class VictoryState { CantDecide, Lose, Win };

    static void Describe(Engine::Fields<Level>& fields);

    /// Undecided until half a second after the last drop, and while any piece moves. A heap that still shivers ten
    /// seconds later is judged as it stands.
    VictoryState GetVictoryState() const;
    bool IsStill() const;
    bool VictoryLineHasContacts() const;

    void ShowHints(bool show);
    /// Swaps left and right. Call it before the level becomes active.
    void Mirror();
    Engine::Routine Co_GenerateKey() { return m_Arena->Co_GenerateKey(); }

    Engine::Ref<PiecePanel> WorldUI() const { return m_WorldUI; }
    /// Without the hint ghosts.
    const std::vector<Engine::Ref<InGamePiece>>& AllPieces() const { return m_AllPieces; }

    /// The first piece has been dropped.
    Engine::Event<> OnLevelStarted;

private:
    void OnCreate() override;
    void Begin();
    Engine::Routine Co_AllowVerdict();

    Engine::Ref<Arena> m_Arena;
    Engine::Ref<Engine::Transform> m_Pieces;  ///< The parent of everything placed in advance.
    Engine::Ref<PiecePanel> m_WorldUI;

    std::vector<Engine::Ref<InGamePiece>> m_AllPieces;
    bool m_CanComputeVictoryState = false;
    bool m_OutOfPatience = false;
    std::vector<Engine::Ref<InGamePiece>> m_HintPieces;
};

}  // namespace tarnwick::ZUB
