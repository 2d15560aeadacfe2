#pragma once

/// The runtime's side of `Scene::LoadAsync`.
namespace Engine::SceneLoader {

/// Builds one more slice of the scene that is loading, or swaps it in. Not inside any callback.
void Continue();
void Cancel();

}  // namespace Engine::SceneLoader
