#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"
#include "sdk/Parameters.h"

/// Stands in for the social network's app-events service.
namespace Sdk::Facebook {

/// The service's watcher of UI interactions, for an application to find and switch off. This one watches nothing.
class CodelessEvents : public Engine::Component {};

/// Completes at the start of the next frame, and calls `done` then.
void Init(std::function<void()> done);
bool IsInitialized();

/// One of the automatic events: dropped while they are off.
void ActivateApp();
/// Raises `InvalidOperationError` before the service is initialized. It is sent whatever the two switches say.
void LogAppEvent(const std::string& name, std::optional<float> valueToSum = {}, const Parameters& parameters = {});

/// Both are on until they are set.
void SetAdvertiserIdCollectionEnabled(bool enabled);
void SetAutoLogAppEventsEnabled(bool enabled);

/// The frame system that completes `Init`.
void FinishInit();

}  // namespace Sdk::Facebook
