/*
 * Replaces the running scene by one read from a file, either at once or in slices over several
 * calls of `SceneLoader::Continue`. Both ways build a dormant tree through `OpenScene` and swap it
 * in with `Activate`. At most one background load exists, in `s_Pending`, and it shares its state
 * with the `SceneLoad` handle given to the caller.
 */
#include "engine/assets/SceneLoader.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/app/Registry.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ObjectDocument.h"
#include "engine/assets/Project.h"
#include "engine/assets/ScenePatch.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Errors.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace Engine {

namespace {

/// A count and not a time budget, so that a load takes the same frames on every machine.
constexpr std::size_t COMPONENTS_PER_FRAME = 64;

// `builder` stays null until the first `Continue`, which opens the file.
struct PendingLoad {
    std::string name;
    std::shared_ptr<SceneLoad::State> state;
    std::unique_ptr<TreeBuilder> builder;
};

std::string s_SceneName;
std::unique_ptr<PendingLoad> s_Pending;

std::unique_ptr<TreeBuilder> OpenScene(std::string_view name) {
    const AssetFile file = AssetStore::JsonFileNamed(name);
    Json document;
    AssetStore::Blaming(file.name, [&] {
        document = ParseJson(file.Read());
        if (document.size() != 1 || !document.contains("objects")) throw FormatError("a scene is {\"objects\": [...]}");
    });
    for (const ScenePatch& entry : Registry::Current().All<ScenePatch>()) {
        // Both names are resolved to files before they are compared, so a patch may name its scene
        // by a shorter ending of the path.
        if (AssetStore::JsonFileNamed(entry.scene).name != file.name) continue;
        const AssetFile patch = AssetStore::JsonFileNamed(entry.patch);
        AssetStore::Blaming(fmt::format("{} with {}", file.name, patch.name), [&] {
            // Written back, so that the next patch works on the result of this one.
            document["objects"] = ObjectDocument::ExpandPatched(document["objects"], ParseJson(patch.Read()));
        });
    }
    return std::make_unique<TreeBuilder>(document["objects"], file.name);
}

void Activate(std::string name, TreeBuilder& builder) {
    World::DestroyRoots(false);
    // Set before the new objects wake, so that their callbacks already see the new name.
    s_SceneName = std::move(name);
    World::Wake(builder.Release(), nullptr, [] {});
}

}  // namespace

const std::string& Scene::Name() {
    return s_SceneName;
}

void Scene::Load(std::string_view name) {
    const std::unique_ptr<TreeBuilder> builder = OpenScene(name);
    // Opening and reading come before the cancel and the swap, so an error here leaves the present
    // scene and a pending load as they were.
    builder->ReadFields();
    SceneLoader::Cancel();
    Activate(std::string(name), *builder);
}

SceneLoad Scene::LoadAsync(std::string_view name) {
    SceneLoader::Cancel();
    // The file is not opened here, so a wrong name shows up in `Continue` and not at the caller.
    s_Pending = std::make_unique<PendingLoad>(std::string(name), std::make_shared<SceneLoad::State>());
    return SceneLoad(s_Pending->state);
}

SceneLoad Scene::LoadAsync(int buildIndex) {
    const std::vector<std::string>& scenes = Project::Current().scenes;
    if (buildIndex < 0 || buildIndex >= std::ssize(scenes)) {
        throw OutOfRangeError(fmt::format("project.json lists no scene {}", buildIndex));
    }
    return LoadAsync(scenes[buildIndex]);
}

void SceneLoader::Continue() {
    if (!s_Pending) return;
    PendingLoad& load = *s_Pending;
    if (load.state->progress < SceneLoad::READY) {
        const bool succeeded = Guarded({}, [&] {
            if (!load.builder) load.builder = OpenScene(load.name);
            load.builder->ReadFields(COMPONENTS_PER_FRAME);
            // With 128 components the first call gives half of `READY` and the second gives
            // `READY`. The swap waits for a later call, even for a scene without components.
            load.state->progress = load.builder->Progress() * SceneLoad::READY;
        });
        // The scene was to follow the present one, which has nothing to go on to.
        if (!succeeded) {
            Cancel();
            Application::QuitWithFailure();
        }
    } else if (load.state->allowActivation) {
        // Moved out because `Cancel` destroys what `load` refers to. Cancelling before the swap
        // lets waking objects start another load without losing it.
        const std::unique_ptr<TreeBuilder> builder = std::move(load.builder);
        std::string name = std::move(load.name);
        Cancel();
        Activate(std::move(name), *builder);
    }
}

void SceneLoader::Cancel() {
    // An abandoned load also reports that it is done, so code that waits on its handle does not
    // wait forever.
    if (s_Pending) *s_Pending->state = {.progress = 1.f, .done = true};
    s_Pending.reset();
}

}  // namespace Engine
