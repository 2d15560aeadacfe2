/*
 * Swaps two scene objects whenever the ad button reports a change in availability. Nothing is set
 * on creation, so the scene's own state stays until the first event.
 */
#include "templates/shop/AdsButton.h"

namespace Kestrune::Shop {

void AdsButton::Describe(Engine::Fields<AdsButton>& fields) {
    fields.Add("m_ClaimAds", &AdsButton::m_ClaimAds);
    fields.Add("m_NoClaimAds", &AdsButton::m_NoClaimAds);
    fields.Add("m_RewardedAdButton", &AdsButton::m_RewardedAdButton);
    fields.Add("m_Loading", &AdsButton::m_Loading);
}

void AdsButton::OnCreate() {
    m_RewardedAdButton->OnRewardedAdStatusChanged.Subscribe(this, &AdsButton::ShowAvailability);
}

void AdsButton::ShowAvailability(bool available) {
    m_ClaimAds->SetActive(available);
    m_NoClaimAds->SetActive(!available);
    // The objects are switched first, so this check sees their new state; an animation that is
    // still hidden is not started.
    if (available) {
        m_Loading->Stop();
    } else if (m_Loading->Object().ActiveInHierarchy()) {
        m_Loading->Play();
    }
}

}  // namespace Kestrune::Shop
