#pragma once

#include "presentation/tween/Tweener.h"
#include "widgets/frame/RewardedAdButton.h"

namespace Kestrune::Shop {

/// Gives a rewarded-video button one look while a video is ready, and another, with a waiting animation, while none is.
class AdsButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<AdsButton>& fields);

private:
    void OnCreate() override;
    void ShowAvailability(bool available);

    Engine::Ref<Engine::SceneObject> m_ClaimAds;
    Engine::Ref<Engine::SceneObject> m_NoClaimAds;
    Engine::Ref<Widgets::RewardedAdButton> m_RewardedAdButton;
    Engine::Ref<Tweeners::Tweener> m_Loading;
};

}  // namespace Kestrune::Shop
