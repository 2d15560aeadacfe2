#pragma once

#include "controls/hub/IControllable.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "foundation/core/SingletonBehaviour.h"

namespace Kestrune::Widgets {

/// A hand that pops in under a finger and follows it, for screen recordings. It belongs on an overlay canvas;
/// assets/controls/FollowingHand.json is a ready one.
class FollowingHandUI : public Core::Singletons::SingletonBehaviour<FollowingHandUI>, public Controls::IControllable {
public:
    static void Describe(Engine::Fields<FollowingHandUI>& fields);

    /// Switches the scene's hand, if it has one.
    static void ActiveFollowingHand(bool active);

    /// Joins and leaves the input hub.
    void AddControllable();
    void RemoveControllable();

    /// Positions are pixels. A frozen coordinate keeps the value that `FadeIn` gave it.
    void FadeIn(Engine::Vec2 position);
    void FadeOut();
    void Move(Engine::Vec2 position);
    void Enable() { m_HandImage->SetEnabled(true); }
    void Disable() { m_HandImage->SetEnabled(false); }

    void ResetInputs() override {}
    void NotifyInputPressed(int inputId, Engine::Vec2 position, float timeStamp) override;
    void NotifyInputMoved(int, Engine::Vec2 position, Engine::Vec2, float) override { Move(position); }
    void NotifyInputHeld(int, Engine::Vec2 position, float) override { Move(position); }
    void NotifyInputReleased(int, Engine::Vec2, float) override { FadeOut(); }
    void NotifyAttitudeChanged(Engine::Quat, float) override {}

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationQuit() override { m_IsQuitting = true; }
    void OnDestroy() override;
    void StopFading();

    bool m_AutoActive = true;
    bool m_CanBeUsedOnUI = false;
    bool m_FreezeXPosition = false;
    bool m_FreezeYPosition = false;
    bool m_SelfUpdate = false;  ///< Pumps the hub, for a scene in which nothing else does.
    float m_SizeFadeInDuration = 0.2f;
    Engine::Ease m_SizeFadeInEasing = Engine::Ease::OutBack;
    float m_SizeFadeOutDuration = 0.2f;
    Engine::Ease m_SizeFadeOutEasing = Engine::Ease::Linear;
    float m_AlphaFadeInDuration = 0.2f;
    float m_AlphaFadeOutDuration = 0.2f;
    Engine::Ref<Engine::Transform> m_HandParentTransform;
    Engine::Ref<Engine::Image> m_HandImage;

    float m_FixedXPosition = 0.f;
    float m_FixedYPosition = 0.f;
    bool m_IsQuitting = false;
};

}  // namespace Kestrune::Widgets
