/*
 * Lays out the batches of pieces and moves from one to the next as pieces are dropped.
 * `Initialize` records how many pieces each batch has; every drop event then lowers the total and
 * raises the count within the current batch, and a full count swaps batches.
 */
#include "game/play/PiecePanel.h"

#include "engine/scene/Transform.h"

namespace tarnwick::ZUB {

void PiecePanel::Describe(Engine::Fields<PiecePanel>& fields) {
    fields.Add("m_SpaceBetweenHolders", &PiecePanel::m_SpaceBetweenHolders);
}

void PiecePanel::OnCreate() {
    InGamePiece::OnPieceDropped.Subscribe(this, &PiecePanel::CountDroppedPiece);
}

void PiecePanel::Initialize() {
    for (int batchIndex = 0; batchIndex < GetTransform().ChildCount(); ++batchIndex) {
        const Engine::Transform& batch = GetTransform().Child(batchIndex);
        const int count = batch.ChildCount();
        for (int i = 0; i < count; ++i) {
            // Three holders get -1, 0 and 1, and two get -0.5 and 0.5, so the row is centred
            // either way.
            const float fromMiddle = static_cast<float>(i) - static_cast<float>(count - 1) / 2.f;
            batch.Child(i).SetLocalPosition({fromMiddle * m_SpaceBetweenHolders, 0.f, 0.f});

            const auto holder = batch.Child(i).GetComponent<UIPieceHolder>();
            holder->Initialize();
            m_Pieces.push_back(holder->Piece());
            m_PieceHolders.push_back(holder);
        }
        m_PieceCount += count;
        m_PieceCountInBatches.push_back(count);
        SetBatchActive(batchIndex, batchIndex == 0);
    }
}

void PiecePanel::SetBatchActive(int batchIndex, bool active) {
    for (const auto& holder : GetTransform().Child(batchIndex).GetComponentsInChildren<UIPieceHolder>()) {
        holder->SetAsActiveBatch(active);
    }
}

// With batches of 2 and 1, the first drop raises the start event, the second swaps batches and the
// third raises the end event. The last batch is never switched off here. In a panel with a single
// piece, one call raises both events, start before end.
void PiecePanel::CountDroppedPiece() {
    if (!std::exchange(m_Started, true)) OnFirstPieceDropped.Raise();
    if (--m_PieceCount == 0) OnLastPieceDropped.Raise();

    ++m_PieceDroppedIndexInBatch;
    const bool isLastBatch = m_CurrentBatch + 1 >= std::ssize(m_PieceCountInBatches);
    if (isLastBatch || m_PieceDroppedIndexInBatch != m_PieceCountInBatches[static_cast<std::size_t>(m_CurrentBatch)])
        return;
    SetBatchActive(m_CurrentBatch, false);
    m_PieceDroppedIndexInBatch = 0;
    SetBatchActive(++m_CurrentBatch, true);
}

}  // namespace tarnwick::ZUB
