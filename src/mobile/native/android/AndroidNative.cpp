/*
 * Starts the Java plugin and builds the platform's features on its instance. The instance has to
 * be fetched before the first `AddFeature`, which hands it to each new component.
 */
#include "mobile/native/android/AndroidNative.h"

#include "mobile/native/android/Dialogs.h"
#include "mobile/native/android/LocalNotifications.h"
#include "mobile/native/android/SocialSharing.h"
#include "mobile/native/android/TrackingAuthorization.h"
#include "mobile/native/android/Vibrations.h"

namespace Kestrune::MobileToolkit::Native::Android {

template <class Feature>
Engine::Ref<Feature> AndroidNative::AddFeature() {
    const auto feature = Object().AddComponent<Feature>();
    // The cast picks the `Initialize` of `ANFeature`; `LocalNotifications` inherits another from
    // its interface, which would make the plain name ambiguous. The call is still virtual, so
    // `Vibrations` runs its own.
    static_cast<ANFeature&>(*feature).Initialize(m_NativeInstance);
    return feature;
}

void AndroidNative::OnCreate() {
    m_Class = Engine::JavaClass(PLUGIN_PACKAGE);
    m_Class.CallStatic("Initialize", Object().Name());
    m_NativeInstance = m_Class.GetStatic<Engine::JavaObject>("Instance");

    // Qualified, because the inherited accessor `Dialogs()` hides the class name here.
    m_DialogsFeature = AddFeature<Android::Dialogs>();
    m_SharingFeature = AddFeature<Android::SocialSharing>();
    m_LocalNotificationsFeature = AddFeature<Android::LocalNotifications>();
    m_VibrationsFeature = AddFeature<Android::Vibrations>();
    m_TrackingAuthorizationFeature = AddFeature<Android::TrackingAuthorization>();
}

}  // namespace Kestrune::MobileToolkit::Native::Android
