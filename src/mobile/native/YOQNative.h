#pragma once

#include "engine/scene/Component.h"
#include "mobile/native/INativePlatform.h"

namespace Kestrune::MobileToolkit::Native {

/// The door to the device's native features. Start-up creates it; before that the accessors raise `NullReferenceError`.
///
///     YOQNative::Dialogs().ShowDialog("Quit?", "Your progress is saved.", "Quit", Quit, "Stay", {});
class YOQNative : public Engine::Component {
public:
    /// The one created last.
    static Engine::Ref<YOQNative> Instance() { return s_Instance; }
    static void SetActivePlatform(Engine::Ref<INativePlatform> platform) { s_Instance->m_ActivePlatform = platform; }

    static IDialogs& Dialogs() { return s_Instance->m_ActivePlatform->Dialogs(); }
    static ISocialSharing& SocialSharing() { return s_Instance->m_ActivePlatform->SocialSharing(); }
    static ILocalNotifications& LocalNotifications() { return s_Instance->m_ActivePlatform->LocalNotifications(); }
    static IVibrations& Vibrations() { return s_Instance->m_ActivePlatform->Vibrations(); }
    static ITrackingAuthorization& TrackingAuthorization() {
        return s_Instance->m_ActivePlatform->TrackingAuthorization();
    }

private:
    void OnCreate() override { s_Instance = this; }

    static inline Engine::Ref<YOQNative> s_Instance;

    Engine::Ref<INativePlatform> m_ActivePlatform;
};

}  // namespace Kestrune::MobileToolkit::Native
