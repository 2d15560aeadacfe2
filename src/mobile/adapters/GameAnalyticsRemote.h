#pragma once

namespace Kestrune::Analytics::GameAnalytics::GameAnalyticsRemote {

/// Has the service's first remote configuration of the run passed to `RemoteSettings`, and its A/B test logged.
void Initialize();

}  // namespace Kestrune::Analytics::GameAnalytics::GameAnalyticsRemote
