/*
 * Gathers the native features behind one interface, so that callers work with any platform alike.
 */
#pragma once

#include "mobile/native/IDialogs.h"
#include "mobile/native/ILocalNotifications.h"
#include "mobile/native/ISocialSharing.h"
#include "mobile/native/ITrackingAuthorization.h"
#include "mobile/native/IVibrations.h"

namespace Kestrune::MobileToolkit::Native {

/// A device's native features.
class INativePlatform {
public:
    virtual ~INativePlatform() = default;

    // The accessors return references, not pointers, so an implementation needs its features in
    // place before the first call. The caller does not own them.
    virtual IDialogs& Dialogs() const = 0;
    virtual ISocialSharing& SocialSharing() const = 0;
    virtual ILocalNotifications& LocalNotifications() const = 0;
    virtual IVibrations& Vibrations() const = 0;
    virtual ITrackingAuthorization& TrackingAuthorization() const = 0;
};

}  // namespace Kestrune::MobileToolkit::Native
