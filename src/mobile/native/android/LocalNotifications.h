/*
 * Forwards notification calls to the plugin's object; the public calls of `ILocalNotifications`
 * check its flag before they reach `Schedule` and `Cancel`.
 */
#pragma once

#include "mobile/native/ILocalNotifications.h"
#include "mobile/native/android/ANFeature.h"

namespace Kestrune::MobileToolkit::Native::Android {

// It has two initializations: the one from `ANFeature` fetches the Java object, and has to come
// before the interface's, which creates the channel through it.
class LocalNotifications : public ANFeature, public ILocalNotifications {
    const char* FeatureName() const override { return "LocalNotifications"; }

    void CreateChannel(Text id, Text name, Text description) override {
        m_JavaObject.Call("CreateNotificationChannel", id, name, description);
    }

    void Schedule(int id, Text title, Text content, Text icon, int seconds) override {
        m_JavaObject.Call("CreateNotification", id, title, content, icon, "app_icon", seconds);
    }

    void Cancel(int id) override { m_JavaObject.Call("CancelNotification", id); }
};

}  // namespace Kestrune::MobileToolkit::Native::Android
