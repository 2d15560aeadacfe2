#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "foundation/Register.h"
#include "mobile/Register.h"
#include "mobile/ads/AdManager.h"
#include "mobile/core/MobileToolkitProfile.h"
#include "presentation/Register.h"
#include "sdk/Journal.h"
#include "sdk/Register.h"
#include "sdk/ads/AdCard.h"
#include "support/EngineTest.h"

namespace Testing {

/// Stores an answer as an earlier launch would have, so that start-up asks nothing. Call it once the runtime has
/// started.
inline void AnswerConsent(bool ads = true, bool analytics = true) {
    Kestrune::MobileToolkit::Common::MobileToolkitProfile::Instance().SetConsent(ads, analytics);
}

/// What the stand-in services have received, oldest first: the entries that have all the members of `pattern`.
///
///     EXPECT_EQ(Journal({{"service", "engine"}, {"name", "level_start"}}).size(), 1u);
inline std::vector<Engine::Json> Journal(const Engine::Json& pattern = Engine::Json::object()) {
    std::vector<Engine::Json> entries;
    std::istringstream lines(Engine::Files::Read(Sdk::Journal::File()).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        Engine::Json entry = Engine::ParseJson(line);
        bool matches = true;
        for (const auto& [name, value] : pattern.items())
            matches = matches && entry.value(name, Engine::Json()) == value;
        if (matches) entries.push_back(std::move(entry));
    }
    return entries;
}

/// The names of the analytics events logged so far, oldest first.
inline std::vector<std::string> LoggedEvents() {
    std::vector<std::string> names;
    for (const Engine::Json& entry : Journal({{"service", "engine"}})) names.push_back(entry.at("name"));
    return names;
}

/// Whether one of the mediation's cards is on screen.
inline bool IsAdOnScreen() {
    return static_cast<bool>(Engine::Scene::FindComponent<Sdk::AdCard>());
}

/// A runtime with the mobile services and the layers below them, for any suite whose scenes use them.
class MobileTest : public EngineTest {
protected:
    using AdType = Kestrune::MobileToolkit::Ads::AdType;

    /// `higherModules` are registered after the mobile services.
    explicit MobileTest(std::vector<Engine::RegisterFunction> higherModules = {})
        : EngineTest(WithMobile(std::move(higherModules))) {}

    /// Starts the services without the loading scene, and waits until they run. They survive later scene loads.
    /// Without `AnswerConsent` before it, the welcome screen is up afterwards.
    void StartServices() {
        LoadObjects(R"([{"template": "mobile/MobileToolkit"}])");
        Step(5);
    }

    /// `TapUI` with a frame before it, in which a new screen is laid out, and one after, in which a service answers.
    void TapObject(std::string_view path) {
        Step();
        TapUI(path);
        Step();
    }

    void WaitForAd(AdType type) {
        ASSERT_TRUE(RunUntil([type] { return Kestrune::MobileToolkit::Ads::AdManager::IsAdReady(type); }));
    }

    /// Closes the full-screen ad that is up or about to be: a rewarded one gives nothing unless it has run to its end.
    void CloseAd() {
        ASSERT_TRUE(RunUntil(IsAdOnScreen));
        TapObject(Engine::Scene::FindComponent<Sdk::AdCard>()->Object().Name() + "/Card/CloseButton");
        ASSERT_FALSE(IsAdOnScreen());
    }

    /// Sits through the rewarded video that is up or about to be, and collects the reward.
    void WatchAd() {
        ASSERT_TRUE(RunUntil(IsAdOnScreen));
        ASSERT_TRUE(RunUntil([] { return Object("Rewarded/Card/Earned").ActiveSelf(); }));
        TapObject("Rewarded/Card/Earned/RewardButton");
        ASSERT_FALSE(IsAdOnScreen());
    }

private:
    static std::vector<Engine::RegisterFunction> WithMobile(std::vector<Engine::RegisterFunction> modules) {
        modules.insert(modules.begin(), {Sdk::Register, Kestrune::Foundation::Register,
                                         Kestrune::Presentation::Register, Kestrune::MobileToolkit::Register});
        return modules;
    }
};

}  // namespace Testing
