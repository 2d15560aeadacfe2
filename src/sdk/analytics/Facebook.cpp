/*
 * Journals app events under "facebook" and models a start that completes later. `Init` only queues
 * its callback; `FinishInit` then marks the service initialized and runs what is queued.
 * `LogAppEvent` depends on that state, while `ActivateApp` depends on the auto-logging switch
 * alone.
 */
#include "sdk/analytics/Facebook.h"

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "sdk/Journal.h"

namespace Sdk::Facebook {
namespace {

constexpr const char* SERVICE = "facebook";

bool s_Initialized = false;
bool s_AutoLogging = true;
std::vector<std::function<void()>> s_Waiting;

}  // namespace

void Init(std::function<void()> done) {
    Journal::Record(SERVICE, "start");
    s_Waiting.push_back(std::move(done));
}

void FinishInit() {
    // The queue is emptied before the callbacks run, so an `Init` made from inside one waits for
    // the next `FinishInit` and cannot disturb this loop.
    for (const auto& done : std::exchange(s_Waiting, {})) {
        // Set before the callback, which may therefore log events at once. With nothing queued,
        // the service stays uninitialized.
        s_Initialized = true;
        Engine::Guarded({}, done);
    }
}

bool IsInitialized() {
    return s_Initialized;
}

void ActivateApp() {
    if (s_AutoLogging) Journal::Record(SERVICE, "activate");
}

void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const Parameters& parameters) {
    if (!s_Initialized) throw Engine::InvalidOperationError("The app-events service is not initialized");
    Parameters members{{"name", name}};
    // Tests for presence, not for the number: a sum of 0 is still recorded.
    if (valueToSum) members.emplace_back("valueToSum", *valueToSum);
    Journal::Record(SERVICE, "event", members, parameters);
}

void SetAdvertiserIdCollectionEnabled(bool enabled) {
    Journal::Record(SERVICE, "advertiserId", {{"granted", enabled}});
}

void SetAutoLogAppEventsEnabled(bool enabled) {
    s_AutoLogging = enabled;
    Journal::Record(SERVICE, "consent", {{"granted", enabled}});
}

}  // namespace Sdk::Facebook
