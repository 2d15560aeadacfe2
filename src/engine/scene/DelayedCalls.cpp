#include "engine/scene/DelayedCalls.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine::DelayedCalls {

namespace {

struct Call {
    Owner owner;  ///< False once the call is made or cancelled.
    double time;
    std::int64_t addedInFrame;
    std::function<void()> run;
};

std::vector<Call> s_Calls;

}  // namespace

void Add(Owner owner, float delay, std::function<void()> call) {
    s_Calls.push_back({owner, Time::Now() + delay - 1e-5, Time::FrameCount(), std::move(call)});
}

void Cancel(Owner owner) {
    for (Call& call : s_Calls) {
        if (call.owner == owner) call.owner = nullptr;
    }
}

void Run() {
    // By index, and out of the list before it runs, because a call may add others.
    for (std::size_t i = 0; i < s_Calls.size(); ++i) {
        Call& call = s_Calls[i];
        if (!call.owner || call.addedInFrame == Time::FrameCount() || Time::Now() < call.time) continue;
        const std::function<void()> run = std::move(call.run);
        Guarded(std::exchange(call.owner, nullptr), run);
    }
    std::erase_if(s_Calls, [](const Call& call) { return !call.owner; });
}

void Clear() {
    s_Calls.clear();
}

}  // namespace Engine::DelayedCalls
