#pragma once

#include <functional>

#include "engine/core/Ref.h"

/// Calls that wait for scaled time and end with their owner. Components reach them through `Invoke`.
namespace Engine::DelayedCalls {

void Add(Owner owner, float delay, std::function<void()> call);
void Cancel(Owner owner);

/// For the runtime: makes the calls that are due, in the order they were added.
void Run();
void Clear();

}  // namespace Engine::DelayedCalls
