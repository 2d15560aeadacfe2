#pragma once

#include <optional>

#include "foundation/core/ProtectedSingletonBehaviour.h"
#include "templates/core/InputLock.h"

namespace Kestrune::Templates::Core {

/// Shows an interstitial a moment after it is asked for, with input locked meanwhile so that no tap lands on the ad.
class BaseAdDisplayer : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<BaseAdDisplayer> {
public:
    static constexpr const char* TAG = "[AdDisplayer]";
    static constexpr const char* LOCK = "WaitingForInter";

    static void Describe(Engine::Fields<BaseAdDisplayer>& fields);

    /// Call it wherever an ad could come. Nothing happens unless one is ready and the capping allows it.
    static void RequestAd() { Instance()->Request(); }

protected:
    virtual bool CanShowAd() const { return true; }

private:
    void Request();
    void DisplayAd();

    float m_DelayBetweenClickAndAd = 1.f;  ///< Seconds.
    bool m_LockInputsBeforeAd = true;

    std::optional<InputLock> m_Lock;
};

}  // namespace Kestrune::Templates::Core
