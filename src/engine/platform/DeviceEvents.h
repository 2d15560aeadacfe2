#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Turns one of SDL's events into the runtime's, in screen pixels, and injects it.
void InjectDeviceEvent(const SDL_Event& event, SDL_Window& window);

}  // namespace Engine
