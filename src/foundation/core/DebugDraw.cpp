/*
 * Hands debug lines to the engine's graphics; a ray is drawn as a line, so the length of `dir` is
 * the length drawn.
 */
#include "foundation/core/DebugDraw.h"

#include "engine/render/Graphics.h"

namespace Debug {

void DrawLine(Engine::Vec3 start, Engine::Vec3 end, Engine::Color color, float duration, bool depthTest) {
    Engine::Graphics::DebugLine(start, end, color, duration, depthTest);
}

void DrawRay(Engine::Vec3 start, Engine::Vec3 dir, Engine::Color color, float duration, bool depthTest) {
    DrawLine(start, start + dir, color, duration, depthTest);
}

}  // namespace Debug
