/*
 * Puts the platform's notification calls behind one flag and reduces both ways of scheduling to a
 * delay in whole seconds. The form with a date ends in the one with seconds, which makes the
 * check.
 */
#include "mobile/native/ILocalNotifications.h"

#include <algorithm>
#include <limits>

#include "foundation/core/Debug.h"

namespace Kestrune::MobileToolkit::Native {

void ILocalNotifications::Initialize(Text channelID, Text channelName, Text channelDescription) {
    if (m_Initialized) return;
    CreateChannel(channelID, channelName, channelDescription);
    // Set last, so that `Initialize` can be tried again if creating the channel throws.
    m_Initialized = true;
}

void ILocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon,
                                               Engine::DateTime date) {
    constexpr double LIMIT = std::numeric_limits<int>::max();
    // Clamped first, because casting a double outside the range of int is undefined: 3000000000
    // becomes 2147483647. The cast then drops the fraction, and a negative delay is passed on.
    const double seconds = std::clamp(TimeExtensions::SecondsUntil(date), -LIMIT, LIMIT);
    ScheduleNotification(notificationID, title, content, icon, static_cast<int>(seconds));
}

void ILocalNotifications::ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds) {
    if (CheckInitialized()) Schedule(notificationID, title, content, icon, seconds);
}

void ILocalNotifications::CancelNotification(int notificationID) {
    if (CheckInitialized()) Cancel(notificationID);
}

bool ILocalNotifications::CheckInitialized() const {
    if (!m_Initialized) Debug::LogError("[LocalNotifications] Not initialized! Please initialize first");
    return m_Initialized;
}

}  // namespace Kestrune::MobileToolkit::Native
