#include "Goals.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <new>

#include <fmt/format.h>

#include "engine/app/Application.h"

namespace {
thread_local std::int64_t s_Allocations = 0;
}

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_Allocations;
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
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

/// The median time of each call, taking turns.
std::vector<double> Medians(const std::vector<const std::function<void()>*>& calls) {
    std::vector<std::vector<double>> samples(calls.size());
    for (double spent = 0.0; spent < TIME_PER_GOAL || samples[0].size() < FEWEST_SAMPLES;) {
        for (std::size_t i = 0; i < calls.size(); ++i) spent += samples[i].emplace_back(TimeOnce(*calls[i])) + 1e-6;
    }
    std::vector<double> medians;
    for (std::vector<double>& times : samples) {
        std::ranges::sort(times);
        medians.push_back(times[times.size() / 2]);
    }
    return medians;
}

}  // namespace

void Report(const std::string& goal, double figure, double limit, const std::string& unit, const std::string& detail) {
    fmt::print("  {:<6} {:<72} {:>9.4g} {:<6} (at most {:g})  {}\n", figure <= limit ? "met" : "MISSED", goal, figure,
               unit, limit, detail);
}

void ReportRatio(const std::string& goal, const std::function<void()>& subject, const std::function<void()>& baseline,
                 double limit) {
    const std::vector<double> times = Medians({&subject, &baseline});
    Report(goal, times[0] / times[1], limit, "x",
           fmt::format("{:.1f} us against {:.1f} us", times[0] * 1e6, times[1] * 1e6));
}

double Seconds(const std::function<void()>& call) {
    return Medians({&call})[0];
}

std::int64_t Allocations(const std::function<void()>& call) {
    const std::int64_t before = s_Allocations;
    call();
    return s_Allocations - before;
}

Engine::Runtime& StartRuntime(const std::vector<Engine::RegisterFunction>& modules) {
    static Engine::Runtime runtime({.dataFolder = s_DataFolder,
                                    .extraAssetFolders = {Engine::Application::InstallFolder() / "test-assets"},
                                    .language = "en",
                                    .headless = true},
                                   modules);
    return runtime;
}

}  // namespace Bench
