/*
 * Plays the end of a won level as a timed sequence and hands out the gift that may come with it.
 * Show picks the rules for a normal level or a challenge, which fill a Prize; Award then gives the
 * gift at once and starts Co_ShowSequence with a copy. That routine awaits Co_AdvanceBar and
 * Co_OpenGift in turn, so each step begins when the one before has ended. The two buttons only
 * raise static events and leave the reaction to their listeners.
 */
#include "game/ui/WinCanvas.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/ui/GiftReward.h"
#include "game/ui/PointerUpDownButton.h"
#include "game/ui/UIController.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;
using Audio::ZUBSoundEvents;
using Data::ArtPalette;
using Data::DataManager;
using Wendle::Sound::SoundEngine;

namespace {

constexpr int CHALLENGES_PER_GIFT = 4;
constexpr int KEYS_PER_GIFT = 5;

/// False when there are not that many skins of the kind.
Ref<ArtPalette> SkinAt(ArtPalette::PaletteUnlockMethod method, int index) {
    // An index past either end gives null, which means a gift without a skin on a normal level and
    // no gift at all on a challenge.
    const auto skins = DataManager::GetSkinsByUnlockMethod(method);
    return index >= 0 && index < std::ssize(skins) ? skins[index] : nullptr;
}

void PopIn(Ref<Transform> element) {
    // OutBack overshoots the full size before it settles. The growth is seen because ResetLayout
    // has set the scale to zero.
    TweenScale(element, 1.f, 0.4f).SetEase(Ease::OutBack);
}

}  // namespace

void WinCanvas::Describe(Fields<WinCanvas>& fields) {
    fields.Add("m_NextButton", &WinCanvas::m_NextButton);
    fields.Add("m_ChallengeButton", &WinCanvas::m_ChallengeButton);
    fields.Add("m_GiftBarContainer", &WinCanvas::m_GiftBarContainer);
    fields.Add("m_TicksContainer", &WinCanvas::m_TicksContainer);
    fields.Add("m_ProgressBar", &WinCanvas::m_ProgressBar);
    fields.Add("m_ProgressGift", &WinCanvas::m_ProgressGift);
    fields.Add("m_Gift", &WinCanvas::m_Gift);
    fields.Add("m_GiftClosedSprite", &WinCanvas::m_GiftClosedSprite);
    fields.Add("m_GiftOpenedSprite", &WinCanvas::m_GiftOpenedSprite);
    fields.Add("m_GiftOpenSection", &WinCanvas::m_GiftOpenSection);
    fields.Add("m_GiftOpenTransform", &WinCanvas::m_GiftOpenTransform);
    fields.Add("m_GiftRewards", &WinCanvas::m_GiftRewards);
    fields.Add("m_GiftTickInactiveColor", &WinCanvas::m_GiftTickInactiveColor);
    fields.Add("m_GiftTickPendingColor", &WinCanvas::m_GiftTickPendingColor);
    fields.Add("m_GiftTickActiveColor", &WinCanvas::m_GiftTickActiveColor);
    fields.Add("m_Confettis", &WinCanvas::m_Confettis);
}

void WinCanvas::OnCreate() {
    m_CanvasGroup = GetComponent<CanvasGroup>();
    m_NextButton->OnPointerClick.Subscribe(this, [] { OnNextIntent.Raise(); });
    m_ChallengeButton->OnPointerClick.Subscribe(this, [] { OnChallengeIntent.Raise(); });
    // Kept because Co_OpenGift moves the gift away, and ResetLayout has to put it back for the
    // next show.
    m_GiftOriginalPosition = m_Gift->GetRectTransform().AnchoredPosition();
}

void WinCanvas::Show(int levelIndex, bool isChallenge) {
    isChallenge ? ShowForChallenge(levelIndex) : ShowForNonChallenge(levelIndex);
}

void WinCanvas::ShowForNonChallenge(int levelIndex) {
    // Levels count from 1: level 1 gives tick 0, level 10 gives tick 9 and the gift, and level 11
    // starts again at tick 0. Level 0 would give -1 and leave Co_AdvanceBar without a tick.
    const int pending = (levelIndex - 1) % TICK_COUNT;
    Prize prize{.hasGift = pending == TICK_COUNT - 1};
    for (int i = 0; i < TICK_COUNT; ++i) {
        const Ref<Image> tick = m_TicksContainer->Child(i).GetComponent<Image>();
        tick->SetColor(i < pending    ? m_GiftTickActiveColor
                       : i == pending ? m_GiftTickPendingColor
                                      : m_GiftTickInactiveColor);
        if (i == pending) prize.pendingTick = tick;
    }
    if (prize.hasGift) prize.skin = SkinAt(ArtPalette::PaletteUnlockMethod::Gift, levelIndex / TICK_COUNT);
    Award(prize, false);
}

void WinCanvas::ShowForChallenge(int levelIndex) {
    Prize prize;
    // Challenge 4 takes skin 0 and challenge 8 takes skin 1, while challenge 5 has no prize. A
    // missing skin, or one the player already has, cancels the gift.
    if (levelIndex % CHALLENGES_PER_GIFT == 0) {
        prize.skin = SkinAt(ArtPalette::PaletteUnlockMethod::Challenge, levelIndex / CHALLENGES_PER_GIFT - 1);
        prize.hasGift = prize.skin && !DataManager::PlayerData().HasUnlockedPalette(prize.skin->Name());
    }
    Award(prize, true);
}

void WinCanvas::Award(Prize prize, bool isChallenge) {
    // The level is won and saved already: a gift that waited for its opening would be lost if the game ended first.
    if (prize.hasGift) prize.givenSkin = DataManager::GiveGift(prize.skin, KEYS_PER_GIFT);
    // The routine works on its own copy of the prize, so givenSkin has to be filled in before
    // this.
    StartRoutine(Co_ShowSequence(prize, isChallenge));
}

void WinCanvas::Hide() {
    BaseCanvas::Hide();
    for (const Ref<ParticleSystem>& confetti : m_Confettis) {
        confetti->Stop();
        confetti->Clear();
    }
}

void WinCanvas::ResetLayout(bool isChallenge) {
    m_GiftOpenSection->SetActive(false);
    m_Gift->GetRectTransform().SetAnchoredPosition(m_GiftOriginalPosition);
    m_Gift->GetTransform().SetLocalScale(1.f);
    m_Gift->SetSprite(m_GiftClosedSprite);
    m_GiftBarContainer->SetLocalScale(0.f);
    m_NextButton->GetTransform().SetLocalScale(0.f);
    m_ChallengeButton->GetTransform().SetLocalScale(0.f);
    m_ProgressBar->SetActive(!isChallenge);
    m_ProgressGift->SetActive(!isChallenge);
}

Routine WinCanvas::Co_ShowSequence(Prize prize, bool isChallenge) {
    Show();
    // Touches stay blocked until the routine ends: about 0.8 s for a challenge without a gift, 1.8
    // s for a level without one and 2.7 s for a level with one.
    const UIController::ScopedLock lock("WinSequence");
    ResetLayout(isChallenge);
    SoundEngine::PlayEvent(ZUBSoundEvents::Win);
    for (const Ref<ParticleSystem>& confetti : m_Confettis) confetti->Play();
    TweenAlpha(m_CanvasGroup, 1.f, 0.2f).From(0.f).SetEase(Ease::Linear);
    co_await Seconds(0.4f);

    if (!isChallenge) co_await Co_AdvanceBar(prize.pendingTick);
    if (prize.hasGift) co_await Co_OpenGift(prize, isChallenge);

    PopIn(m_NextButton->GetTransform());
    if (!isChallenge && DataManager::PlayerData().IsEligibleToChallenge) PopIn(m_ChallengeButton->GetTransform());
    // Matches the 0.4 s of PopIn, so touches return once the buttons have their full size.
    co_await Seconds(0.4f);
}

Routine WinCanvas::Co_AdvanceBar(Ref<Image> tick) {
    constexpr float HALF_BEAT = 0.2f;
    // One half of the pulse: the tick swells to 1.5 while turning white, then shrinks to 1 while
    // taking the active colour, 0.2 s each way.
    const auto beat = [tick](float scale, Color color) {
        TweenScale(tick->GetTransform(), scale, HALF_BEAT).SetEase(Ease::InOutSine);
        TweenColor(tick, color, HALF_BEAT).SetEase(Ease::InOutSine);
    };
    PopIn(m_GiftBarContainer);
    co_await Seconds(0.6f);
    SoundEngine::PlayEvent(ZUBSoundEvents::GiftTick);
    beat(1.5f, Color::White());
    co_await Seconds(HALF_BEAT);
    beat(1.f, m_GiftTickActiveColor);
    co_await Seconds(HALF_BEAT);
}

Routine WinCanvas::Co_OpenGift(Prize prize, bool isChallenge) {
    constexpr float MOVE_DURATION = 0.3f;
    m_GiftOpenSection->SetActive(true);
    for (const Ref<GiftReward>& reward : m_GiftRewards) reward->Initialize();
    if (isChallenge) {
        // The scale first: the gift lies in the bar's container, and nothing can be placed in one without a size.
        m_GiftBarContainer->SetLocalScale(1.f);
        m_Gift->GetTransform().SetPosition(m_GiftOpenTransform->Position());
    } else {
        // On a level the gift travels from the bar. The 0.5 s wait below outlasts the 0.3 s move,
        // so the gift is at rest before it opens.
        TweenMove(m_Gift->GetTransform(), m_GiftOpenTransform->Position(), MOVE_DURATION);
    }
    TweenScale(m_Gift->GetTransform(), m_GiftOpenTransform->LocalScale(), MOVE_DURATION);
    co_await Seconds(0.5f);

    m_Gift->SetSprite(m_GiftOpenedSprite);
    SoundEngine::PlayEvent(ZUBSoundEvents::GiftOpen);
    const Ref<ArtPalette>& skin = prize.skin;
    // When a level's gift holds both, the keys pop with 1 and the skin with -1; a reward that
    // comes alone gets 0.
    if (!skin || !isChallenge) m_GiftRewards.at(1)->Pop(skin ? 1 : 0);
    if (skin) {
        m_GiftRewards.at(0)->SetSprite(skin->UnlockedPreview);
        m_GiftRewards.at(0)->Pop(isChallenge ? 0 : -1);
    }
    // The gift was given in Award already; the announcement waits until it has been opened on
    // screen.
    DataManager::AnnounceGift(prize.givenSkin);
    co_await Seconds(0.4f);
}

}  // namespace tarnwick::ZUB::UI
