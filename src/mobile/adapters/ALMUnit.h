#pragma once

#include "foundation/core/Debug.h"
#include "mobile/ads/AdManager.h"
#include "mobile/ads/BaseAd.h"
#include "sdk/ads/Mediation.h"

namespace Kestrune::AppLovinMAX {

/// What the three mediation units share: the service's reports about one format become the reactions of the unit base
/// `Base`. The report of an impression's revenue stands for the ad having been shown.
template <class Base, Sdk::Mediation::Format FORMAT>
class ALMUnit : public Base {
protected:
    explicit ALMUnit(MobileToolkit::Ads::AdManager& manager) : Base(manager) {
        Reports().OnLoaded.Subscribe(this, &Base::OnLoadSuccess);
        Reports().OnLoadFailed.Subscribe(this, &Base::OnLoadError);
        Reports().OnDisplayFailed.Subscribe(this, &Base::OnShowError);
        Reports().OnClicked.Subscribe(this, &Base::OnClick);
        Reports().OnRevenuePaid.Subscribe(this, &ALMUnit::OnRevenuePaid);
    }

    static Sdk::Mediation::Callbacks& Reports() { return Sdk::Mediation::CallbacksOf(FORMAT); }

    void LoadFullScreen(const std::string& adUnitId) { Sdk::Mediation::Load(FORMAT, adUnitId); }

    /// An ad that the service no longer has is a show error. It comes a frame later, like the service's own, so that a
    /// caller who starts to listen after `ShowAd` still hears of the close.
    void ShowFullScreen(const std::string& adUnitId, const char* flowError) {
        if (Sdk::Mediation::IsReady(FORMAT, adUnitId)) {
            Sdk::Mediation::Show(FORMAT, adUnitId);
        } else {
            Debug::LogError(flowError);
            this->m_Manager.Invoke([this] { this->OnShowError("The ad is not ready"); }, 0.f);
        }
    }

private:
    void OnRevenuePaid(const Sdk::Mediation::AdInfo& ad) {
        this->m_NetworkID = ad.networkName;
        this->OnShow();
    }
};

}  // namespace Kestrune::AppLovinMAX
