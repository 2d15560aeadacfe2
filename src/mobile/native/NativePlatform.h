/*
 * Answers the platform's accessors from stored references to the feature components. This class
 * leaves those references unset: a derived platform adds the components in its `OnCreate` and
 * assigns each one, which has to happen before the accessors are used.
 */
#pragma once

#include "engine/scene/Component.h"
#include "mobile/native/INativePlatform.h"

namespace Kestrune::MobileToolkit::Native {

/// A platform whose features are components of its own object, which it adds at creation.
class NativePlatform : public Engine::Component, public INativePlatform {
public:
    IDialogs& Dialogs() const override { return *m_DialogsFeature; }
    ISocialSharing& SocialSharing() const override { return *m_SharingFeature; }
    ILocalNotifications& LocalNotifications() const override { return *m_LocalNotificationsFeature; }
    IVibrations& Vibrations() const override { return *m_VibrationsFeature; }
    ITrackingAuthorization& TrackingAuthorization() const override { return *m_TrackingAuthorizationFeature; }

protected:
    // Typed by interface, so a derived platform can assign its own component class and nothing
    // here depends on it.
    Engine::Ref<IDialogs> m_DialogsFeature;
    Engine::Ref<ISocialSharing> m_SharingFeature;
    Engine::Ref<ILocalNotifications> m_LocalNotificationsFeature;
    Engine::Ref<IVibrations> m_VibrationsFeature;
    Engine::Ref<ITrackingAuthorization> m_TrackingAuthorizationFeature;
};

}  // namespace Kestrune::MobileToolkit::Native
