#pragma once

#include <string>

#include "engine/scene/Routine.h"
#include "mobile/ads/AdType.h"

namespace Kestrune::MobileToolkit::Ads {

class AdManager;

/// One ad unit: what it has loaded, and the rules that hold for every network. A network's unit implements the provider
/// calls of one of the three derived bases, and passes the network's news to the `On` reactions, on the main thread.
/// The ad manager owns it and hosts its routines.
class BaseAd : public Engine::Referable {
public:
    /// Scaled seconds after which a failed load is tried again, without limit.
    static constexpr float TIME_BETWEEN_REQUESTS = 5.f;

    /// An ad is loaded. A full-screen one stays ready while it is on screen.
    bool Ready() const { return m_Ready; }
    void Load(const PlacementName& placementName = {});
    /// Shows the loaded ad; the name only goes into the reports.
    bool Show(const std::string& placementName);
    void Hide() { _Hide(); }

    virtual void OnShow();
    virtual void OnShowError(const std::string& error);
    virtual void OnHide();
    virtual void OnClick();
    virtual void OnLoadSuccess();
    virtual void OnLoadError(const std::string& error);

protected:
    BaseAd(AdManager& manager, AdType adType) : m_Manager(manager), m_AdType(adType) {}

    /// Has the network load an ad, unless one is ready.
    void _Load(const std::string& placementID);
    virtual bool _Show(const std::string& placementID) = 0;
    virtual void _Hide() = 0;

    virtual void ProviderLoad(const std::string& placementID) = 0;
    virtual void ProviderShow(const std::string& placementID) = 0;

    /// An error message also goes to the log, as a warning.
    void SendAdStatusNotification(AdStatus status, const std::optional<std::string>& errorMessage = {});

    AdManager& m_Manager;
    const AdType m_AdType;
    bool m_Ready = false;
    std::string m_PlacementName;  ///< Of the last load or show.
    std::string m_PlacementID;    ///< Of the last load.
    std::string m_NetworkID;      ///< The network that served the ad, once the concrete unit knows it.

private:
    Engine::Routine RestartLoadRequest();

    Engine::RoutineHandle m_Retry;
};

}  // namespace Kestrune::MobileToolkit::Ads
