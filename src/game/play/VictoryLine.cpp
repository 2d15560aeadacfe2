/*
 * Colours the dotted line by skin and result, and tells whether a piece touches its trigger. The
 * palette is looked up at each event, so the colour comes from the skin equipped then.
 */
#include "game/play/VictoryLine.h"

#include "foundation/core/CheckedAt.h"
#include "game/data/DataManager.h"
#include "game/play/GameController.h"

namespace tarnwick::ZUB {

using Data::DataManager;

void VictoryLine::Describe(Engine::Fields<VictoryLine>& fields) {
    fields.Add("m_LineRenderers", &VictoryLine::m_LineRenderers);
    fields.Add("m_ContactFilterMask", &VictoryLine::m_ContactFilterMask);
}

void VictoryLine::OnCreate() {
    m_Collider = GetComponent<Engine::Collider2D>();
    const auto paint = [this] { SetColor(DataManager::EquippedArtPalette()->DottedLineColor); };
    Data::PlayerData::OnSkinEquipped.Subscribe(this, paint);
    GameController::OnWin.Subscribe(this, [this] { SetColor(DataManager::EquippedArtPalette()->DottedLineColorOK); });
    GameController::OnLose.Subscribe(this, [this] { SetColor(DataManager::EquippedArtPalette()->DottedLineColorKO); });
    // The events only report later changes, so the first colour is set by hand.
    paint();
}

bool VictoryLine::HasPieceContacts() const {
    // Room for one is enough, since only a count above zero matters.
    Engine::Ref<Engine::Collider2D> contacts[1];
    return m_Collider->GetContacts({.layers = m_ContactFilterMask, .useTriggers = true}, contacts) > 0;
}

void VictoryLine::SetColor(Engine::Color color) {
    // Through the shared material this recolours the other lines too.
    Kestrune::Core::CheckedAt(m_LineRenderers, 0)->SharedMaterial()->SetColor(color);
}

}  // namespace tarnwick::ZUB
