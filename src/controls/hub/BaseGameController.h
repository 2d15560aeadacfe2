#pragma once

namespace Kestrune::Controls {

/// A source of input for the `ControlManager`.
class BaseGameController {
public:
    virtual ~BaseGameController() = default;

    /// Reads the device once and notifies the hub.
    virtual void ManualUpdate() = 0;

    /// The gyroscope is off until enabled. A device without one reports nothing either way.
    void EnableGyroscope() { m_GyroscopeEnabled = true; }
    void DisableGyroscope() { m_GyroscopeEnabled = false; }

protected:
    /// The time stamp of a live event.
    static float Now();
    void ReportAttitude() const;

private:
    bool m_GyroscopeEnabled = false;
};

}  // namespace Kestrune::Controls
