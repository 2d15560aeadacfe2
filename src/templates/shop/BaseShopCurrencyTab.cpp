/*
 * Runs a purchase from click to unlocked skin. `BuySkin` checks the request, takes the price, and
 * then either unlocks the only candidate or starts the roulette. From the first candidate until
 * `EndRoulette`, `m_CandidateSkin` marks a skin that is paid for and still owed. The routine's own
 * end, a disable, and a pause or quit each settle that debt, and each clears the mark before
 * unlocking, so that the skin is given once.
 */
#include "templates/shop/BaseShopCurrencyTab.h"

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "foundation/core/CheckedAt.h"
#include "foundation/core/CollectionExtensions.h"
#include "mobile/analytics/QZAnalytics.h"
#include "templates/core/BaseDataManager.h"
#include "templates/shop/ShopFeedback.h"
#include "templates/skins/SkinManager.h"

namespace Kestrune::Shop {

using namespace Engine;
using Kestrune::Core::CheckedAt;
using Skins::SkinManager;

namespace {

// Shared by the normal unlock and the one in `OnDisable`, so that both report the same event.
void LogUnlock(int skinId) {
    MobileToolkit::Analytics::QZAnalytics::LogEvent("Skin_unlocked_id_" + std::to_string(skinId));
}

}  // namespace

void BaseShopCurrencyTab::Describe(Fields<BaseShopCurrencyTab>& fields) {
    fields.Inherit<BaseShopTab>();
    fields.Add("m_SkinPrices", &BaseShopCurrencyTab::m_SkinPrices);
    fields.Add("m_CurrencyRewardValue", &BaseShopCurrencyTab::m_CurrencyRewardValue);
    fields.Add("m_BaseBuyButton", &BaseShopCurrencyTab::m_BaseBuyButton);
    fields.Add("m_RewardedAdButton", &BaseShopCurrencyTab::m_RewardedAdButton);
    fields.Add("m_RewardedAdText", &BaseShopCurrencyTab::m_RewardedAdText);
    fields.Add("m_UnlockRandomDuration", &BaseShopCurrencyTab::m_UnlockRandomDuration);
    fields.Add("m_UnlockRandomDefaultOffset", &BaseShopCurrencyTab::m_UnlockRandomDefaultOffset);
    fields.Add("m_UnlockRandomOffsetCurve", &BaseShopCurrencyTab::m_UnlockRandomOffsetCurve);
}

void BaseShopCurrencyTab::Initialize(Ref<CanvasShop> shop) {
    // The base fills `m_SkinButtons`, from which `BuySkin` draws its candidates.
    BaseShopTab::Initialize(shop);
    m_RewardedAdButton->OnRewardedAdCompleted.Subscribe(this,
                                                        &BaseShopCurrencyTab::RewardedAdButton_OnRewardedAdCompleted);
    m_RewardedAdText->SetText(GetSpriteAssetPrefix() + std::to_string(m_CurrencyRewardValue));
    m_BaseBuyButton->Button()->OnClick.Subscribe(this, &BaseShopCurrencyTab::BaseBuyButton_OnClick);
    m_BaseBuyButton->Initialize(this);
}

int BaseShopCurrencyTab::GetSkinPrice() const {
    const auto skins = SkinManager::Instance();
    // The count of unlocked skins is the index of the next price: with 9 skins of which 7 are
    // locked, it is 2, the third entry.
    const std::size_t unlocked = skins->GetSkins(UnlockMethod()).size() - skins->GetLockedSkins(UnlockMethod()).size();
    if (unlocked >= m_SkinPrices.size()) {
        throw OutOfRangeError(
            fmt::format("[Shop] m_SkinPrices of {} has no price for skin number {}", Object().Path(), unlocked + 1));
    }
    return m_SkinPrices[unlocked];
}

bool BaseShopCurrencyTab::HasLockedSkin() const {
    return !SkinManager::Instance()->GetLockedSkins(UnlockMethod()).empty();
}

void BaseShopCurrencyTab::BuySkin() {
    // A running roulette has already been paid for, so a second purchase must not start over it.
    if (m_Roulette) return;
    const Cells candidates = ComputeLockedSkin(m_SkinButtons);
    if (candidates.empty()) return ShopFeedback::Toast("Every skin unlocked!");
    // The price is looked up before anything is spent, so a table that is too short raises with
    // the currency untouched.
    const int price = GetSkinPrice();
    if (GetCurrencyAmount() < price) return ShopFeedback::Toast("Not enough currency");

    SpendCurrency(price);
    ShopFeedback::LightImpact();
    // The roulette needs at least two candidates, since each hop goes to a cell other than the
    // current one.
    if (candidates.size() == 1) {
        UnlockSkin(candidates.front());
    } else {
        m_Roulette = StartRoutine(CO_UnlockRandomSkin(candidates));
    }
}

void BaseShopCurrencyTab::UnlockSkin(Ref<SkinButton> cell) {
    ShopFeedback::LightImpact();
    // The cell must count as unlocked before the click below, because `SkinButton::Select` equips
    // only an unlocked cell.
    cell->RandomUnlockPicked();
    SkinButtonClicked(cell);
    ShopFeedback::Flash();
    LogUnlock(cell->SkinId());
}

void BaseShopCurrencyTab::RewardedAdButton_OnRewardedAdCompleted(bool rewarded) {
    if (rewarded) EarnCurrency();
}

// The candidates are taken by value, so that they live as long as the routine, which goes on after
// `BuySkin` has returned.
Routine BaseShopCurrencyTab::CO_UnlockRandomSkin(Cells candidates) {
    m_RouletteLock.emplace(CONTROL_LOCK_ID);
    SetCandidate(candidates.front());
    // The pool holds the cells still to be visited in this round. Each hop removes one, and an
    // empty pool is refilled without the current cell, so the selection never stays where it is.
    std::vector<int> pool = CreateRandomIndexList(candidates, m_Candidate);
    float lastHop = 0.f;
    float gap = m_UnlockRandomDefaultOffset;

    for (float time = 0.f; time < m_UnlockRandomDuration;) {
        if (time > lastHop + gap) {
            if (pool.empty()) pool = CreateRandomIndexList(candidates, m_Candidate);
            const int drawn = Random().Range(0, static_cast<int>(pool.size()));
            SetCandidate(CheckedAt(candidates, CheckedAt(pool, drawn)));
            pool.erase(pool.begin() + drawn);
            // A preview that fails must not cost the player the skin.
            Guarded(this, [this] { SkinButtonClicked(m_Candidate); });
            // The old gap is added before it grows. With a first gap of 0.01 and a curve value of
            // 0.2, the first hop is due after 0.01 seconds and the second after 0.22. There is at
            // most one hop a frame, so on slow frames hops come later than planned.
            lastHop += gap;
            gap += m_UnlockRandomOffsetCurve.Evaluate(time / m_UnlockRandomDuration);
        }
        time += Time::DeltaTime();
        co_await NextFrame();
    }
    // This clears the debt but leaves `m_Candidate`, which the next line still needs.
    EndRoulette();
    UnlockSkin(m_Candidate);
}

// Works on its own copy of the list. It also drops cells that have no skin, as happens when the
// page has more cells than the method has skins.
BaseShopTab::Cells BaseShopCurrencyTab::ComputeLockedSkin(Cells cells) const {
    std::erase_if(cells, [this](Ref<SkinButton> cell) {
        const auto skin = cell->GetSkin();
        return !skin || skin->UnlockMethod() != UnlockMethod() || skin->IsUnlocked();
    });
    return cells;
}

std::vector<int> BaseShopCurrencyTab::CreateRandomIndexList(const Cells& candidates, Ref<SkinButton> current) const {
    std::vector<int> indices;
    for (int i = 0; i < std::ssize(candidates); ++i) {
        // These are positions in `candidates`, not skin ids: with three candidates and the second
        // one current, the result is 0 and 2 in some order.
        if (CheckedAt(candidates, i) != current) indices.push_back(i);
    }
    CollectionExtensions::Shuffle(indices);
    return indices;
}

void BaseShopCurrencyTab::OnDisable() {
    // Copied first, because `EndRoulette` clears the member.
    const auto skin = m_CandidateSkin;
    if (!skin) return;
    // The scene may be coming down around this tab, so there is no preview, flash or equipping.
    EndRoulette();
    skin->Unlock();
    LogUnlock(skin->GetID());
    // The cell may be gone before the tab. If it is still there, it is redrawn as unlocked and
    // keeps its selection.
    if (m_Candidate) m_Candidate->ActiveVisual(true, m_Candidate->IsSelected());
}

void BaseShopCurrencyTab::OnApplicationPause(bool paused) {
    if (paused) FinishRouletteAndStore();
}

void BaseShopCurrencyTab::SetCandidate(Ref<SkinButton> cell) {
    m_Candidate = cell;
    m_CandidateSkin = cell->GetSkin();
}

void BaseShopCurrencyTab::EndRoulette() {
    m_Roulette.Stop();
    m_RouletteLock.reset();
    m_CandidateSkin = nullptr;
}

void BaseShopCurrencyTab::FinishRouletteAndStore() {
    // Nothing is owed without a candidate, so a quit that follows a pause does not unlock a second
    // time.
    if (!m_CandidateSkin) return;
    EndRoulette();
    UnlockSkin(m_Candidate);
    // The data manager may have heard of the pause or quit before this tab did.
    Templates::Core::BaseDataManager::Instance()->PrepareSaveAndStore();
}

}  // namespace Kestrune::Shop
