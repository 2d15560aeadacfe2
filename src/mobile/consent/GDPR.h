#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"

namespace Kestrune::MobileToolkit::GDPR {

/// The gate at which ads, analytics and attribution wait for the player's first answer and hear of later ones.
class GDPR {
public:
    using Callback = std::function<void()>;

    /// The new answers are in `MobileToolkitProfile` by then.
    static inline Engine::Event<> OnConsentChanged;

    /// Stores an answer, releases whoever waits for one and raises `OnConsentChanged`.
    static void Answer(bool adConsent, bool analyticsConsent);

    /// Runs once, at the next answer. A plain function that is waiting already is not added again.
    static void AddConsentCallback(Callback callback);
    /// While an answer is due, opens the first-consent panel and calls back after it; otherwise calls back at once.
    static void AskConsentIfNeeded(Callback callback = {});
    static void InvokeConsentCallbacks();
    static void InvokeChangeSettingsCallbacks() { OnConsentChanged.Raise(); }
    /// Opens the manage-data panel.
    static void ChangeGDPRSettings();
    /// Passes the request to every analytics backend and to every component that is an `IGDPRForgettable`.
    static void ForgetUser();

private:
    static inline std::vector<Callback> s_ConsentCallbacks;
};

}  // namespace Kestrune::MobileToolkit::GDPR
