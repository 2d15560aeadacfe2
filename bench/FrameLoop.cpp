/*
 * Measures what the engine's frame loop costs beyond the work it calls. Components without an
 * update are compared with an empty frame; then counting components and routines are compared with
 * a plain loop over virtual calls and bare coroutines. The empty frame has to be timed first,
 * because components added to the host stay there for all later measurements.
 */
#include <coroutine>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "Goals.h"
#include "engine/scene/Component.h"

namespace Bench {

namespace {

constexpr int COMPONENTS = 10'000;
constexpr int ROUTINES = 1'000;
constexpr double FRAME = 1.0 / 60.0;

class Counter : public Engine::Component {
public:
    // The increment runs after the wait, so starting the routine adds nothing and each later
    // resume adds one.
    Engine::Routine Co_Count() {
        for (;; ++m_Count) co_await Engine::NextFrame();
    }

private:
    void OnUpdate() override { ++m_Count; }

    int m_Count = 0;
};

class Idle : public Engine::Component {};

struct PlainBase {
    virtual ~PlainBase() = default;
    virtual void Update() = 0;
};

struct PlainCounter : PlainBase {
    void Update() override { ++count; }

    // Pads the plain object to the size of a component before its count, so both loops walk over
    // objects of similar size.
    std::byte sameSize[sizeof(Engine::Component) - sizeof(PlainBase)]{};
    int count = 0;
};

struct PlainRoutine {
    struct promise_type {
        PlainRoutine get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };

    std::coroutine_handle<> frame;
};

// Starts suspended and counts nothing until its second resume. The counter must outlive every
// resume.
PlainRoutine Count(PlainCounter* counter) {
    for (;; ++counter->count) co_await std::suspend_always();
}

}  // namespace

void MeasureFrameLoop() {
    Engine::Runtime& runtime = StartRuntime();
    const auto frame = [&] { runtime.Step(FRAME); };
    const auto settle = [&] {
        for (int i = 0; i < 5; ++i) frame();
    };

    const double emptyFrame = Seconds(frame);
    const auto host = Engine::SceneObject::Create("Host");
    for (int i = 0; i < COMPONENTS; ++i) host->AddComponent<Idle>();
    settle();
    // Noise can make the difference negative, hence the floor of 0. A difference of 0.5 us over
    // 10,000 components is 0.05 ns each, just the limit.
    Report("A component without an update, per frame", std::max(Seconds(frame) - emptyFrame, 0.0) / COMPONENTS * 1e9,
           0.05, "ns");

    for (int i = 0; i < COMPONENTS; ++i) {
        const auto counter = host->AddComponent<Counter>();
        if (i < ROUTINES) counter->StartRoutine(counter->Co_Count());
    }
    std::vector<std::unique_ptr<PlainBase>> objects;
    std::vector<PlainRoutine> routines;
    for (int i = 0; i < COMPONENTS; ++i) {
        auto counter = std::make_unique<PlainCounter>();
        // The routine keeps this raw pointer, which stays valid when the owner moves into the
        // vector.
        if (i < ROUTINES) routines.push_back(Count(counter.get()));
        objects.push_back(std::move(counter));
    }
    settle();

    const auto plainLoop = [&] {
        for (const auto& object : objects) {
            PlainBase* unknown = object.get();
            // Hides the object's type from the optimizer, so the call below stays a real virtual
            // call.
            benchmark::DoNotOptimize(unknown);
            unknown->Update();
        }
        for (const PlainRoutine& routine : routines) routine.frame.resume();
    };
    ReportRatio("10,000 updates and 1,000 routines, against a plain loop", frame, plainLoop, 3.0);
    Report("Allocations in that frame", static_cast<double>(Allocations(settle)), 0, "");
}

}  // namespace Bench
