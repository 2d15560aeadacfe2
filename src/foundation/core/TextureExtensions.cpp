/*
 * Clears render textures and stamps brushes onto them through the engine's drawing calls.
 */
#include "foundation/core/TextureExtensions.h"

#include "engine/render/Graphics.h"

namespace TextureExtensions {

using namespace Engine;

void ClearRT(RenderTexture& renderTexture) {
    Graphics::Clear(renderTexture);
}

void ClearRT(CustomRenderTexture& rt) {
    rt.Initialize();
}

void DrawBrushAtUV(RenderTexture& rt, Texture& brush, Vec2 uv, float brushSize, Color color, float angle) {
    // The brush's rectangle is centred on the origin, so the rotation turns it about its middle
    // before the move to `uv`, scaled to pixels.
    const Mat4 placement = ComposeMatrix(Vec3(uv * Vec2(rt.Size()), 0.f), RotationZ(angle), Vec3(1.f));
    Graphics::DrawTexture(rt, brush, {-brushSize / 2.f, -brushSize / 2.f, brushSize, brushSize}, color, placement);
}

}  // namespace TextureExtensions
