/*
 * Repeats an effect or a sound and reports how many components came into being after the first
 * round, where a pool that reuses its objects gives 0. The ids seen so far stay in one set that
 * only grows, so an object destroyed since still counts. Each scene is loaded before the spawners
 * in it are looked up.
 */
#include <set>

#include <fmt/format.h>

#include "Goals.h"
#include "debug/demos/Register.h"
#include "debug/demos/audio/DEMO_AudioEvents.h"
#include "engine/app/Registry.h"
#include "engine/scene/Scene.h"
#include "widgets/audio/AudioManager.h"
#include "widgets/effects/SpriteBurstSpawner.h"
#include "widgets/ui/FloatingTextSpawner.h"

namespace Bench {

using namespace Engine;

namespace {

using namespace Kestrune;

constexpr int ROUNDS = 20;
constexpr int FRAMES_PER_ROUND = 120;

/// The instance ids of all components, which every scene object and source adds to.
std::set<std::int64_t> Components() {
    std::set<std::int64_t> ids;
    for (const Ref<Component> component : Scene::FindComponents<Component>(Inactive::Include))
        ids.insert(component->InstanceId());
    return ids;
}

/// The first round warms the pool.
void ReportCreations(Runtime& runtime, const std::string& what, const std::function<void()>& use) {
    std::set<std::int64_t> seen;
    std::size_t warm = 0;
    for (int round = 0; round <= ROUNDS; ++round) {
        use();
        // Looks right after the use and again after 120 steps, or 2 seconds, to catch components
        // made at once as well as those made later.
        seen.merge(Components());
        for (int frame = 0; frame < FRAMES_PER_ROUND; ++frame) runtime.Step(1.0 / 60.0);
        seen.merge(Components());
        // Round 0 sets the base, which leaves 20 rounds to count: with 300 ids after it and 304 at
        // the end, the report says 4.
        if (round == 0) warm = seen.size();
    }
    Report(fmt::format("Objects and sources made for {} rounds of {}", ROUNDS, what),
           static_cast<double>(seen.size() - warm), 0, "");
}

}  // namespace

void MeasureWidgets() {
    Runtime& runtime = StartRuntime(Demos::Modules());

    Scene::Load("demos/sprite-burst");
    ReportCreations(runtime, "100 burst sprites",
                    [] { Scene::FindComponent<Widgets::SpriteBurstSpawner>()->Spawn(100, 1000.0); });
    ReportCreations(runtime, "8 sounds", [] {
        constexpr auto CHIME = Audio::Demo::DEMO_AudioEvents::Solo_OneShot;
        for (int i = 0; i < 4; ++i) {
            Audio::AudioManager::Play(CHIME);
            Audio::AudioManager::Play(CHIME, Scene::FindObject("Gift")->GetTransform());
        }
    });

    Scene::Load("demos/shaker");
    ReportCreations(runtime, "12 floating texts", [] {
        for (int i = 0; i < 12; ++i) Scene::FindComponent<Widgets::FloatingTextSpawner>()->Spawn("Boom!");
    });
}

}  // namespace Bench
