/*
 * Carries the cycle of loading, showing and retrying that all units share. `Load` resolves a name
 * to an id and remembers both; the network's answers then arrive through the `On` reactions, which
 * keep `m_Ready` current, inform the manager and, after a failed load, schedule another one.
 */
#include "mobile/ads/BaseAd.h"

#include "engine/core/Enums.h"
#include "foundation/core/Debug.h"
#include "mobile/ads/AdManager.h"
#include "mobile/ads/AdSettings.h"

namespace Kestrune::MobileToolkit::Ads {

void BaseAd::Load(const PlacementName& placementName) {
    m_PlacementName = placementName.value_or(AdSettings::GetSettings()->GetDefaultPlacementName(m_AdType));
    m_PlacementID = AdManager::GetPlacementID(m_AdType, m_PlacementName);
    _Load(m_PlacementID);
}

void BaseAd::_Load(const std::string& placementID) {
    if (!m_Ready) ProviderLoad(placementID);
}

bool BaseAd::Show(const std::string& placementName) {
    m_PlacementName = placementName;
    // Passes the id of the last load, because the new name is not resolved here.
    return _Show(m_PlacementID);
}

void BaseAd::OnShow() {
    m_Manager.AdSeen(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Show);
}

void BaseAd::OnShowError(const std::string& error) {
    SendAdStatusNotification(AdStatus::ShowError, error);
}

void BaseAd::OnHide() {
    m_Manager.AdClosed(m_AdType);
    SendAdStatusNotification(AdStatus::Hide);
}

void BaseAd::OnClick() {
    m_Manager.AdClicked(m_AdType, m_PlacementName, m_NetworkID);
    SendAdStatusNotification(AdStatus::Click);
}

void BaseAd::OnLoadSuccess() {
    // Set before the notification, so that a listener asking at once finds the ad ready.
    m_Ready = true;
    SendAdStatusNotification(AdStatus::LoadSuccess);
}

void BaseAd::OnLoadError(const std::string& error) {
    m_Ready = false;
    SendAdStatusNotification(AdStatus::LoadError, error);
    // One retry at a time: otherwise every show request during an outage would add a chain of its own.
    m_Retry.Stop();
    m_Retry = m_Manager.StartRoutine(RestartLoadRequest());
}

// Reuses the name last stored by a load or a show, so a default chosen on a poor connection is
// kept, not chosen again.
Engine::Routine BaseAd::RestartLoadRequest() {
    co_await Engine::Seconds(TIME_BETWEEN_REQUESTS);
    Load(m_PlacementName);
}

void BaseAd::SendAdStatusNotification(AdStatus status, const std::optional<std::string>& errorMessage) {
    m_Manager.SendAdStatusNotification(m_AdType, status);
    if (errorMessage) {
        Debug::LogWarningCat("[RaZoza] Ad ", Engine::EnumName(m_AdType), " (", m_NetworkID, ") error ",
                             Engine::EnumName(status), ": ", *errorMessage);
    }
}

}  // namespace Kestrune::MobileToolkit::Ads
