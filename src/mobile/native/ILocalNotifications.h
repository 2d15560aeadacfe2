#pragma once

#include <string>

#include "foundation/core/TimeExtensions.h"

namespace Kestrune::MobileToolkit::Native {

/// Before `Initialize`, the other calls log an error and do nothing.
class ILocalNotifications {
public:
    using Text = const std::string&;

    virtual ~ILocalNotifications() = default;

    /// Only the first call counts.
    void Initialize(Text channelID, Text channelName, Text channelDescription);
    /// `date` is on the local clock.
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, Engine::DateTime date);
    void ScheduleNotification(int notificationID, Text title, Text content, Text icon, int seconds);
    void CancelNotification(int notificationID);

protected:
    virtual void CreateChannel(Text id, Text name, Text description) = 0;
    virtual void Schedule(int id, Text title, Text content, Text icon, int seconds) = 0;
    virtual void Cancel(int id) = 0;

private:
    bool CheckInitialized() const;

    bool m_Initialized = false;
};

}  // namespace Kestrune::MobileToolkit::Native
