#pragma once

#include <optional>

#include "foundation/core/ProtectedSingletonBehaviour.h"

namespace Kestrune::MobileToolkit {

/// Judges the connection by a ping, at start and then every two minutes. A device that has no network at start counts
/// as unconnected for the whole run. Without a checker, the static calls answer as before its first test.
class InternetChecker : public Core::Singletons::ProtectedSingletonBehaviour<InternetChecker> {
public:
    static constexpr const char* ANALYTICS_FIRST_CONNECTION_EVENT = "first_connection_group";
    static constexpr const char* ANALYTICS_CONNECTION_EVENT = "connection_group";
    static constexpr const char* ANALYTICSPARAMETER_CONNECTION_QUALITY = "high_quality";
    /// A public resolver. The analytics settings' "PingAddress" takes its place.
    static constexpr const char* PING_ADDRESS = "1.1.1.1";
    /// Seconds of real time.
    static constexpr float PING_TIMEOUT = 2.f;
    static constexpr float TIME_BETWEEN_PINGS = 120.f;

    /// The last test's result; true before the first.
    static bool HasHQConnection();
    static bool HasTestedConnection();
    /// Reports the last result; in the run that made the install's first test, under both event names.
    static void SendAnalytics();

private:
    void OnCreate() override { SetInstance(this); }
    void OnStart() override;
    Engine::Routine Co_Ping();
    void CompleteTest(bool highQuality);

    std::optional<bool> m_HasHQConnection;
    bool m_IsFirstConnection = false;
};

}  // namespace Kestrune::MobileToolkit
