/*
 * Shows one saved setting as a switch and keeps the two in step. OnCreate records where the scene
 * put the circle and the text, OnStart then shows the saved choice without animation, and each
 * click flips the switch, animates it and saves. The end point decides which flag of the player
 * data is read and flipped.
 */
#include "game/ui/SettingsItem.h"

#include "engine/core/Errors.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/data/DataManager.h"
#include "presentation/feedback/HapticsEngine.h"
#include "presentation/feedback/SoundEngine.h"
#include "presentation/localization/LocalizationTools.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::Localization;

void SettingsItem::Describe(Fields<SettingsItem>& fields) {
    fields.Add("m_Background", &SettingsItem::m_Background);
    fields.Add("m_Circle", &SettingsItem::m_Circle);
    fields.Add("m_OnOffText", &SettingsItem::m_OnOffText);
    fields.Add("m_Button", &SettingsItem::m_Button);
    fields.Add("m_TextLayout", &SettingsItem::m_TextLayout);
    fields.Add("m_BackgroundOnColor", &SettingsItem::m_BackgroundOnColor);
    fields.Add("m_BackgroundOffColor", &SettingsItem::m_BackgroundOffColor);
    fields.Add("m_EndPoint", &SettingsItem::m_EndPoint);
}

void SettingsItem::OnCreate() {
    // Both positions must be read before Setup moves anything; read later, a mirrored position
    // could be taken for the one that means on.
    m_CircleDefaultPosition = m_Circle->AnchoredPosition();
    m_TextDefaultPosition = m_OnOffText->GetRectTransform().AnchoredPosition();
    m_Button->OnClick.Subscribe(this, &SettingsItem::Toggle);
}

void SettingsItem::Setup(bool on) {
    m_On = on;
    LocalizationTools::Localize(m_OnOffText, m_On ? TEXT_ON : TEXT_OFF);
    m_Background->SetColor(m_On ? m_BackgroundOnColor : m_BackgroundOffColor);
    m_Circle->SetAnchoredPosition(Sided(m_CircleDefaultPosition));
    m_OnOffText->GetRectTransform().SetAnchoredPosition(Sided(m_TextDefaultPosition));
}

void SettingsItem::Toggle() {
    // The state flips first because everything below reads it. The targets come from the recorded
    // positions and not from the current ones, so a click in the middle of a fade still ends at
    // the right place.
    m_On = !m_On;
    LocalizationTools::Localize(m_OnOffText, m_On ? TEXT_ON : TEXT_OFF);
    TweenColor(m_Background, m_On ? m_BackgroundOnColor : m_BackgroundOffColor, FADE_DURATION);
    TweenAnchoredPosition(m_Circle, Sided(m_CircleDefaultPosition), FADE_DURATION);
    TweenAnchoredPosition(m_OnOffText->GetRectTransform(), Sided(m_TextDefaultPosition), FADE_DURATION);
    // The saved flag is flipped on its own, not set from m_On, so the two agree only if Setup was
    // last given the saved value.
    ToggleSavedChoice();
}

void SettingsItem::ForceLayoutRefresh() {
    Layout::RebuildNow(*m_TextLayout);
}

// Mirrors the position about x = 0: a default of (40, 5) stays (40, 5) when on and becomes (-40,
// 5) when off.
Vec2 SettingsItem::Sided(Vec2 positionWhenOn) const {
    return {m_On ? positionWhenOn.x : -positionWhenOn.x, positionWhenOn.y};
}

bool SettingsItem::SavedChoice() const {
    const Data::PlayerData& player = Data::DataManager::PlayerData();
    switch (m_EndPoint) {
        case SettingsEndPoint::Sound: return player.SoundEnabled;
        case SettingsEndPoint::Vibration: return player.HapticsEnabled;
        case SettingsEndPoint::Hints: return player.HintsEnabled;
    }
    // Each enumerator returns above, so this is reached only when the field holds a value outside
    // the enum.
    throw OutOfRangeError("m_EndPoint");
}

// It is const because it changes the player's data and not the item.
void SettingsItem::ToggleSavedChoice() const {
    Data::PlayerData& player = Data::DataManager::PlayerData();
    switch (m_EndPoint) {
        case SettingsEndPoint::Sound:
            // The flag is flipped before it is passed on, so that the engine gets the new state:
            // with sound on, it becomes false and EnableSound receives false. The other order
            // would pass the old state.
            player.ToggleSound();
            return Wendle::Sound::SoundEngine::EnableSound(player.SoundEnabled);
        case SettingsEndPoint::Vibration:
            player.ToggleHaptics();
            return Wendle::Haptics::HapticsEngine::EnableHaptics(player.HapticsEnabled);
        case SettingsEndPoint::Hints: return player.ToggleHints();
    }
    throw OutOfRangeError("m_EndPoint");
}

}  // namespace tarnwick::ZUB::UI
