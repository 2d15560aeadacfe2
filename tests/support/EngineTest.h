#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "support/TestFolder.h"

namespace Testing {

/// A headless runtime at 540 by 960 in English, with an empty data folder of its own and the real frame loop.
/// It sees the shipped assets, tests/assets and what `WriteAsset` adds. A test fails when it ends with an error in the
/// log that it has not taken. There is one runtime per process, so a test program that is to run several tests runs
/// each in a process of its own (support/main.cpp).
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(std::vector<Engine::RegisterFunction> modules = {});
    ~EngineTest() override;

    /// Calls `Start`. A fixture that must prepare the data folder or the options first overrides it.
    void SetUp() override { Start(); }
    void TearDown() override;

    void Start();
    /// Quits as the program would.
    void Stop();

    /// Runs `earlierLaunch` in a child process, between a `Start` and a `Stop` of its own, on this test's data folder.
    /// Call it before `Start`. Its failures fail the test.
    void RunEarlierLaunch(const std::function<void()>& earlierLaunch);

    void Step(int frames = 1);
    void RunFor(double seconds);
    /// Steps until `done` holds, and returns whether it did within that much time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);

    /// Each of these injects its events and steps a frame for each. Positions are pixels from the bottom left.
    void Press(Engine::Vec2 position, int finger = 0);
    void MoveTo(Engine::Vec2 position, int finger = 0);
    void Release(Engine::Vec2 position, int finger = 0);
    void Tap(Engine::Vec2 position);
    /// Taps the middle of a UI object where it is drawn. The test fails when the tap lands on something else; to see
    /// that a tap does nothing, use `Tap(ScreenPointOf(object))` from support/UIAids.h.
    void TapUI(std::string_view path);
    void TapUI(const Engine::SceneObject& object);
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int frames = 10);
    void PressKey(Engine::Key key);
    void Type(std::string text);
    void Resize(Engine::Vec2i size, Engine::Rect safeArea = {});

    /// Adds a file, "things/Box.json", that hides a shipped asset of the same name.
    void WriteAsset(std::string_view name, std::string_view content);
    /// Loads a scene from the JSON list of its root objects.
    void LoadObjects(std::string_view objects);

    /// The object whose path ends so; raises an error when there is none.
    static Engine::SceneObject& Object(std::string_view path);

    template <class T>
    static T& Get(std::string_view path) {
        return *Object(path).GetComponent<T>();
    }

    /// A new root object with that component.
    template <class T>
    static Engine::Ref<T> Spawn(std::string name = "Object") {
        return Engine::SceneObject::Create(std::move(name))->AddComponent<T>();
    }

    std::vector<std::string> TakeErrors() { return m_Log.Take(Engine::Log::Level::Error); }
    std::vector<std::string> TakeWarnings() { return m_Log.Take(Engine::Log::Level::Warning); }
    std::vector<std::string> TakeInfos() { return m_Log.Take(Engine::Log::Level::Info); }

    Engine::RuntimeOptions m_Options;
    double m_FrameTime = 1.0 / 60.0;
    Engine::Log::Capture m_Log;

private:
    TestFolder m_Folder{"zub-test"};
    std::vector<Engine::RegisterFunction> m_Modules;
    std::unique_ptr<Engine::Runtime> m_Runtime;
};

}  // namespace Testing
