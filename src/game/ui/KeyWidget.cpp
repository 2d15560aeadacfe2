/*
 * Shows how many keys the player has and slides in to catch a key that comes from a place in the
 * world. A change without a place is written at once. A change with one sends a key flying first,
 * and the number follows when ImageSpawner reports the landing.
 */
#include "game/ui/KeyWidget.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/BaseCanvas.h"
#include "game/ui/ChallengeKeyHole.h"
#include "game/ui/ImageSpawner.h"
#include "presentation/tween/TweenExtensions.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using namespace Kestrune::TweenHelpers;

void KeyWidget::Describe(Fields<KeyWidget>& fields) {
    fields.Add("m_KeyCount", &KeyWidget::m_KeyCount);
    fields.Add("m_Background", &KeyWidget::m_Background);
}

void KeyWidget::OnCreate() {
    m_Canvas = GetComponent<Canvas>();
    Data::PlayerData::OnKeysChanged.Subscribe(this, &KeyWidget::RefreshKeys);
    ChallengeKeyHole::OnNotEnoughKeys.Subscribe(this, &KeyWidget::Blink);
    ImageSpawner::OnKeyReachedDestination.Subscribe(this, &KeyWidget::RefreshKeyDisplay);
}

void KeyWidget::OnDisable() {
    // A blink cut off while red would otherwise leave the background red for the next time.
    m_Background->SetColor(Color::White());
}

void KeyWidget::RefreshKeyDisplay() {
    m_KeyCount->SetText(std::to_string(Data::DataManager::PlayerData().Keys));
}

void KeyWidget::RefreshKeys(int /*keyCount*/, std::optional<Vec3> worldPosition) {
    if (!worldPosition) {
        RefreshKeyDisplay();
    } else if (BaseCanvas::IsObjectActive(Object())) {
        m_Canvas->SetEnabled(true);
        StartRoutine(Co_CatchKey(*worldPosition));
    }
}

Routine KeyWidget::Co_CatchKey(Vec3 worldPosition) {
    constexpr float SLIDE_DURATION = 0.5f;
    // Before the slide takes the counter off the screen, so that the key aims at where it will stand.
    ImageSpawner::SpawnKey(worldPosition);
    TweenExtensions::DOMoveInScreen(GetRectTransform(), TweenScreenDirection::Left, SLIDE_DURATION)
        .SetEase(Ease::InOutSine);
    // Counted from the start of the slide. With the spawner's default flight of 1.3 seconds, the
    // new number stays for about 0.7 seconds before the counter leaves.
    co_await Seconds(2.f);
    TweenExtensions::DOMoveOutOfScreen(GetRectTransform(), TweenScreenDirection::Left, SLIDE_DURATION)
        .SetEase(Ease::InOutSine)
        .OnComplete(this, [this] {
            // The object is left active and only its canvas is switched off, since RefreshKeys and
            // Blink ignore an inactive object.
            Object().SetActive(true);
            m_Canvas->SetEnabled(false);
        });
}

void KeyWidget::Blink() {
    if (!BaseCanvas::IsObjectActive(Object())) return;
    // Two blinks at once would mix their colours, so a new one replaces the old and starts from
    // red.
    m_BlinkRoutine.Stop();
    m_BlinkRoutine = StartRoutine(Co_Blink());
}

Routine KeyWidget::Co_Blink() {
    // Four blinks of 0.4 seconds take 1.6 seconds and end on white.
    for (int blink = 0; blink < 4; ++blink) {
        m_Background->SetColor(Color::Red());
        co_await Seconds(0.2f);
        m_Background->SetColor(Color::White());
        co_await Seconds(0.2f);
    }
}

}  // namespace tarnwick::ZUB::UI
