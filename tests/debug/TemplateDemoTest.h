#pragma once

#include <algorithm>

#include "controls/hub/ControlManager.h"
#include "debug/demos/Register.h"
#include "engine/ui/Text.h"
#include "mobile/MobileTest.h"
#include "support/Monkey.h"
#include "support/UIAids.h"
#include "templates/core/BaseDataManager.h"

namespace Testing {

/// For the demos that stand on the game template. A test starts the runtime itself, with `Launch` or `Start`.
class TemplateDemoTest : public MobileTest {
protected:
    TemplateDemoTest() : MobileTest(ModulesAboveMobile()) {}

    void SetUp() override {}

    void Open(const std::string& demo) {
        Engine::Scene::Load("demos/" + demo);
        RunFor(0.5);
    }

    void Launch(const std::string& demo) {
        Start();
        Open(demo);
    }

    /// Waits until the button offers a video, and taps it.
    void StartVideo() {
        ASSERT_TRUE(RunUntil([] { return Object("VideoButton/Face/Ready").ActiveInHierarchy(); }));
        TapUI("VideoButton");
    }

    /// Random input, and then time for everything that it has started to end.
    void Abuse() {
        Monkey monkey(1, [this] { Step(); });
        for (int i = 0; i < 3000; ++i) monkey.Act();
        monkey.LetGo();
        RunFor(15.0);
        EXPECT_FALSE(InputIsLocked());
        EXPECT_EQ(TextOf("Balance"), std::to_string(Bank().Coins()));
    }

    static Kestrune::Templates::Core::BaseDataManager& Bank() {
        return *Kestrune::Templates::Core::BaseDataManager::Instance();
    }
    static std::string TextOf(std::string_view path) { return Get<Engine::Text>(path).GetText(); }
    static bool InputIsLocked() { return Kestrune::Controls::ControlManager::Instance().Locked(); }

private:
    static std::vector<Engine::RegisterFunction> ModulesAboveMobile() {
        auto modules = Kestrune::Demos::Modules();
        modules.erase(modules.begin(), std::ranges::find(modules, &Kestrune::MobileToolkit::Register) + 1);
        return modules;
    }
};

}  // namespace Testing
