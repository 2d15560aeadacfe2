/*
 * Sets a level up and decides whether it is won. Creation gathers the pieces, generates the arena
 * and listens to the panel, whose first drop starts the level and whose last drop starts a timer.
 * The timer only sets two flags; `GetVictoryState` weighs them against the pieces' stillness and
 * the victory line each time it is asked.
 */
#include "game/play/Level.h"

#include <algorithm>

#include "engine/scene/Transform.h"

namespace tarnwick::ZUB {

namespace {

constexpr float VERDICT_DELAY = 0.5f;
constexpr float PATIENCE = 10.f;

}  // namespace

void Level::Describe(Engine::Fields<Level>& fields) {
    fields.Add("m_Arena", &Level::m_Arena);
    fields.Add("m_Pieces", &Level::m_Pieces);
    fields.Add("m_WorldUI", &Level::m_WorldUI);
}

void Level::OnCreate() {
    // Has to run before `AllPieces` is copied below, because the panel makes its pieces here.
    m_WorldUI->Initialize();
    PiecePanel::OnFirstPieceDropped.Subscribe(this, &Level::Begin);
    PiecePanel::OnLastPieceDropped.Subscribe(this, [this] { StartRoutine(Co_AllowVerdict()); });

    for (const auto& child : m_Pieces->Children()) {
        const auto piece = child->GetComponent<InGamePiece>();
        if (piece) (piece->IsHint() ? m_HintPieces : m_AllPieces).push_back(piece);
    }
    std::ranges::copy(m_WorldUI->AllPieces(), std::back_inserter(m_AllPieces));
    m_Arena->Generate();
}

void Level::Begin() {
    OnLevelStarted.Raise();
    ShowHints(false);
}

Engine::Routine Level::Co_AllowVerdict() {
    co_await Engine::Seconds(VERDICT_DELAY);
    m_CanComputeVictoryState = true;
    // Counts from the end of the first wait, so patience runs out 10.5 seconds after the last
    // drop.
    co_await Engine::Seconds(PATIENCE);
    m_OutOfPatience = true;
}

Level::VictoryState Level::GetVictoryState() const {
    if (!m_CanComputeVictoryState || !(IsStill() || m_OutOfPatience)) return VictoryState::CantDecide;
    return VictoryLineHasContacts() ? VictoryState::Lose : VictoryState::Win;
}

bool Level::IsStill() const {
    return std::ranges::all_of(m_AllPieces, [](const auto& piece) { return piece->IsStill(); });
}

bool Level::VictoryLineHasContacts() const {
    return m_Arena->GetVictoryLine()->HasPieceContacts();
}

void Level::ShowHints(bool show) {
    for (const auto& hint : m_HintPieces) hint->Object().SetActive(show);
}

void Level::Mirror() {
    for (const auto& child : m_Pieces->Children()) {
        if (const auto piece = child->GetComponent<InGamePiece>()) {
            piece->Mirror();
        } else {
            child->SetLocalPosition(child->LocalPosition() * Engine::Vec3(-1.f, 1.f, 1.f));
        }
    }
    // Inactive holders are included because the level is mirrored before it becomes active.
    for (const auto& holder : m_WorldUI->GetComponentsInChildren<UIPieceHolder>(Engine::Inactive::Include)) {
        holder->Mirror();
    }
}

}  // namespace tarnwick::ZUB
