/*
 * Draws one skin's cell and equips that skin on a click. Initialize must give the cell its skin
 * before any press or refresh, since both read it without a check. Equip changes only the player's
 * data; the borders follow when SkinPage hears of the change and refreshes its buttons.
 */
#include "game/ui/SkinButton.h"

#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/SkinScrollRect.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB {

using namespace Engine;
using Audio::ZUBSoundEvents;
using Data::DataManager;
using Wendle::Sound::SoundEngine;

void SkinButton::Describe(Fields<SkinButton>& fields) {
    fields.Add("m_Border", &SkinButton::m_Border);
    fields.Add("m_LockedImage", &SkinButton::m_LockedImage);
    fields.Add("m_UnlockedPreview", &SkinButton::m_UnlockedPreview);
    fields.Add("m_EquippedBorderColor", &SkinButton::m_EquippedBorderColor);
}

void SkinButton::OnCreate() {
    m_ScrollRect = GetComponentInParent<UI::SkinScrollRect>();
    // The scene's own colour is kept before a refresh can overwrite it, so that the cell can
    // return to it when another skin is equipped.
    m_DefaultBorderColor = m_Border->GetColor();
    const auto button = GetComponent<UI::PointerUpDownButton>();
    button->OnPointerDown.Subscribe(this, [this] {
        SoundEngine::PlayEvent(m_Skin->Unlocked ? ZUBSoundEvents::ButtonBubble : ZUBSoundEvents::ButtonFail);
    });
    button->OnPointerClick.Subscribe(this, [this] {
        // A swipe between pages can begin and end on the same cell and must not equip it. This
        // works as long as the click arrives before OnEndDrag clears the flag.
        if (!m_ScrollRect->Dragging() && m_Skin->Unlocked) Equip();
    });
}

void SkinButton::Initialize(Ref<Data::ArtPalette> skin) {
    m_Skin = skin;
    m_UnlockedPreview->SetSprite(skin->UnlockedPreview);
    RefreshStatus();
}

void SkinButton::RefreshStatus() {
    m_LockedImage->Object().SetActive(!m_Skin->Unlocked);
    m_UnlockedPreview->Object().SetActive(m_Skin->Unlocked);
    // Skins are told apart by name, so the names must be unique for just one cell to be marked.
    const bool equipped = DataManager::PlayerData().EquippedPalette == m_Skin->Name();
    m_Border->SetColor(equipped ? m_EquippedBorderColor : m_DefaultBorderColor);
}

void SkinButton::Equip() {
    DataManager::PlayerData().EquipPalette(m_Skin->Name());
}

}  // namespace tarnwick::ZUB
