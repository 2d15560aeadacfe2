#pragma once

#include <vector>

#include "game/play/UIPieceHolder.h"

namespace tarnwick::ZUB {

/// The pieces under the arena. Its children are the batches, whose children are the holders. One batch is offered at a
/// time, and the next when all its pieces have been dropped.
class PiecePanel final : public Engine::Component {
public:
    static inline Engine::Event<> OnFirstPieceDropped;
    static inline Engine::Event<> OnLastPieceDropped;

    static void Describe(Engine::Fields<PiecePanel>& fields);

    /// Centres each batch, makes the pieces and offers the first batch.
    void Initialize();
    void SetBatchActive(int batchIndex, bool active);

    /// Both in holder order, batch by batch.
    const std::vector<Engine::Ref<InGamePiece>>& AllPieces() const { return m_Pieces; }
    const std::vector<Engine::Ref<UIPieceHolder>>& PieceHolders() const { return m_PieceHolders; }

private:
    void OnCreate() override;
    void CountDroppedPiece();

    float m_SpaceBetweenHolders = 5.f;

    std::vector<Engine::Ref<InGamePiece>> m_Pieces;
    std::vector<Engine::Ref<UIPieceHolder>> m_PieceHolders;
    int m_PieceCount = 0;  ///< Not yet dropped.
    bool m_Started = false;
    std::vector<int> m_PieceCountInBatches;
    int m_PieceDroppedIndexInBatch = 0;
    int m_CurrentBatch = 0;
};

}  // namespace tarnwick::ZUB
