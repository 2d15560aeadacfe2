#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"

/// The speed and memory goals. Each file of bench/ has one function that measures some, listed in main.cpp and run in a
/// process of its own; `./run bench` prints them as one table.
namespace Bench {

/// Adds a row: the goal holds when `figure` is at most `limit`. `detail` gives the figures behind a ratio.
void Report(const std::string& goal, double figure, double limit, const std::string& unit,
            const std::string& detail = {});

/// Adds a row for `subject` costing at most `limit` times `baseline`. Both are timed in turns, so noise hits both.
void ReportRatio(const std::string& goal, const std::function<void()>& subject, const std::function<void()>& baseline,
                 double limit);

/// The same for costs that each call measures and returns, such as `ProcessorSeconds` spent.
void ReportCostRatio(const std::string& goal, const std::function<double()>& subject,
                     const std::function<double()>& baseline, double limit);

/// The processor time of all threads of this process so far, drawing threads too.
double ProcessorSeconds();

/// The median time of one call.
double Seconds(const std::function<void()>& call);

/// How many times `call` used `operator new`.
std::int64_t Allocations(const std::function<void()>& call);

/// A headless runtime at 540 by 960 with an empty data folder, which also sees tests/assets. It lives as long as the
/// measuring function's process.
Engine::Runtime& StartRuntime(const std::vector<Engine::RegisterFunction>& modules = {});

}  // namespace Bench
