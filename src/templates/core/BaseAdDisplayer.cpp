/*
 * Checks whether an interstitial may be shown, locks input and shows the ad after a delay. The
 * lock passes from `Request` to `DisplayAd` through `m_Lock`.
 */
#include "templates/core/BaseAdDisplayer.h"

#include "engine/core/ScopeExit.h"
#include "mobile/ads/AdManager.h"

namespace Kestrune::Templates::Core {

using namespace MobileToolkit::Ads;

void BaseAdDisplayer::Describe(Engine::Fields<BaseAdDisplayer>& fields) {
    fields.Add("m_DelayBetweenClickAndAd", &BaseAdDisplayer::m_DelayBetweenClickAndAd);
    fields.Add("m_LockInputsBeforeAd", &BaseAdDisplayer::m_LockInputsBeforeAd);
}

void BaseAdDisplayer::Request() {
    if (!CanShowAd()) return;
    if (!AdManager::HasPlatform()) {
        Debug::LogWarningCat("<color=red>", TAG, " ADS ARE NOT SET UP </color>");
        return;
    }
    // Checked before locking, so a request that leads to no ad does not block input.
    if (!AdManager::WillInterstitialBeShown()) return;

    if (m_LockInputsBeforeAd && !m_Lock) m_Lock.emplace(LOCK);
    Invoke([this] { DisplayAd(); }, m_DelayBetweenClickAndAd);
}

void BaseAdDisplayer::DisplayAd() {
    // Releases the lock when `ShowAd` returns or throws.
    const Engine::ScopeExit unlock([this] { m_Lock.reset(); });
    AdManager::ShowAd(AdType::Interstitial);
}

}  // namespace Kestrune::Templates::Core
