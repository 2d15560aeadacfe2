/*
 * Times calls, counts allocations and prints a row for each goal. Seconds and ReportRatio pass
 * through Medians, which turns calls into measures for MedianCosts; ReportCostRatio brings
 * measures of its own. Both kinds of ratio end in Report. Allocations are counted by replacing the
 * global operator new, so library code on the same thread counts as well.
 */
#include "Goals.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <new>

#include <fmt/format.h>

#include "engine/app/Application.h"

namespace {
// One count per thread: what other threads allocate during a measurement doesn't show.
thread_local std::int64_t s_Allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}

// The sanitizers bring every form of new, so a form left out here would allocate in their way and be freed in ours.
[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++s_Allocations;
    return std::malloc(size);
}

// The language calls this form only when a constructor throws inside a nothrow new expression.
[[gnu::noinline]] void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace Bench {

extern std::filesystem::path s_DataFolder;

namespace {

constexpr int FEWEST_SAMPLES = 11;
constexpr double TIME_PER_GOAL = 1.0;

double TimeOnce(const std::function<void()>& call) {
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The median of what each measure returns, taking turns.
std::vector<double> MedianCosts(const std::vector<const std::function<double()>*>& measures) {
    std::vector<std::vector<double>> samples(measures.size());
    // Runs until both a second has passed and 11 rounds are done. Two measures of 0.2 s each take
    // 0.4 s a round, so they stop after 11 rounds, at about 4.4 s.
    for (double spent = 0.0; spent < TIME_PER_GOAL || samples[0].size() < FEWEST_SAMPLES;) {
        for (std::size_t i = 0; i < measures.size(); ++i) {
            // The time spent is wall time, while the sample is whatever the measure returns. The
            // extra microsecond lets the loop end even if the clock sees no time pass.
            spent += TimeOnce([&] { samples[i].push_back((*measures[i])()); }) + 1e-6;
        }
    }
    std::vector<double> medians;
    for (std::vector<double>& times : samples) {
        std::ranges::sort(times);
        // With an even number of samples this is the upper of the middle two: index 6 of 12.
        medians.push_back(times[times.size() / 2]);
    }
    return medians;
}

/// The median time of each call, taking turns.
std::vector<double> Medians(const std::vector<const std::function<void()>*>& calls) {
    std::vector<std::function<double()>> measures;
    for (const std::function<void()>* call : calls) measures.emplace_back([call] { return TimeOnce(*call); });
    std::vector<const std::function<double()>*> pointers;
    // Pointers are taken only once the vector is full, since growing it would move the functions.
    for (const std::function<double()>& measure : measures) pointers.push_back(&measure);
    return MedianCosts(pointers);
}

}  // namespace

void Report(const std::string& goal, double figure, double limit, const std::string& unit, const std::string& detail) {
    // A figure equal to the limit is met, so 0 allocations satisfy a limit of 0. A figure that is
    // not a number compares false and is missed.
    fmt::print("  {:<6} {:<72} {:>9.4g} {:<6} (at most {:g})  {}\n", figure <= limit ? "met" : "MISSED", goal, figure,
               unit, limit, detail);
}

void ReportRatio(const std::string& goal, const std::function<void()>& subject, const std::function<void()>& baseline,
                 double limit) {
    const std::vector<double> times = Medians({&subject, &baseline});
    Report(goal, times[0] / times[1], limit, "x",
           fmt::format("{:.1f} us against {:.1f} us", times[0] * 1e6, times[1] * 1e6));
}

void ReportCostRatio(const std::string& goal, const std::function<double()>& subject,
                     const std::function<double()>& baseline, double limit) {
    const std::vector<double> costs = MedianCosts({&subject, &baseline});
    Report(goal, costs[0] / costs[1], limit, "x",
           fmt::format("{:.2f} ms against {:.2f} ms", costs[0] * 1e3, costs[1] * 1e3));
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Seconds(const std::function<void()>& call) {
    return Medians({&call})[0];
}

std::int64_t Allocations(const std::function<void()>& call) {
    // The difference of two readings needs no reset, so measurements can be nested.
    const std::int64_t before = s_Allocations;
    call();
    return s_Allocations - before;
}

Engine::Runtime& StartRuntime(const std::vector<Engine::RegisterFunction>& modules) {
    // Built by the first call, with that call's modules and data folder. Later calls get the same
    // runtime and their modules are ignored.
    static Engine::Runtime runtime({.dataFolder = s_DataFolder,
                                    .extraAssetFolders = {Engine::Application::InstallFolder() / "test-assets"},
                                    .language = "en",
                                    .headless = true},
                                   modules);
    return runtime;
}

}  // namespace Bench
