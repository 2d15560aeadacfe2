/*
 * Offers drawing on textures, reading the screen and frame statistics as free functions. Those
 * that draw bind their target first and then use the shared `Batcher` or a blit, so they change
 * the bound target. The frame functions pass on to the shared `FrameRenderer`.
 */
#include "engine/render/Graphics.h"

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/Blit.h"
#include "engine/render/DebugLines.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/Gl.h"

namespace Engine::Graphics {

void Clear(RenderTexture& target, Color color) {
    target.BindAsTarget();
    Batcher::Shared().Begin(View::OfPixels(target.Size()), color);
    Batcher::Shared().End();
}

void Blit(Texture& source, RenderTexture& target) {
    Blit(source, target, CopyMaterial(), COPY_REPLACING);
}

void Blit(Texture& source, RenderTexture& target, Material& material, int pass) {
    // GL leaves undefined what comes of reading a texture while drawing on it.
    if (&source == &target) throw ArgumentError("A texture cannot be drawn on itself.");
    target.BindAsTarget();
    BlitToBoundTarget(source, {0, 0, target.Width(), target.Height()}, material, pass);
}

void PaintOn(RenderTexture& target, FunctionRef<void(Painter&)> paint) {
    target.BindAsTarget();
    Batcher& batcher = Batcher::Shared();
    batcher.Begin(View::OfPixels(target.Size()));
    paint(batcher);
    batcher.End();
}

void DrawTexture(RenderTexture& target, Texture& texture, Rect rect, Color tint, const Mat4& transform) {
    // Maps a corner of the unit square to the rectangle: with a minimum of (10, 20) and a size of
    // (4, 6), uv (1, 0) lands on (14, 20).
    const auto corner = [&](Vec2 uv) { return Vertex{{rect.Min() + uv * rect.Size(), 0.f}, uv, tint}; };
    const Vertex quad[] = {corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})};
    PaintOn(target, [&](Painter& painter) { painter.Quads({.texture = &texture}, quad, &transform); });
}

void DebugLine(Vec3 from, Vec3 to, Color color, float duration, bool depthTest) {
    DebugLines::Add(from, to, color, duration, depthTest);
}

void RenderFrame() {
    FrameRenderer::Shared().Render();
}

void Finish() {
    if (Window::HasContext()) glFinish();
}

int DrawCallCount() {
    return FrameRenderer::Shared().DrawCallCount();
}

std::int64_t FramesShown() {
    return FrameRenderer::Shared().FramesShown();
}

void Redraw() {
    FrameRenderer::Shared().Invalidate();
}

// Draws a new frame before reading, even when nothing has changed.
Bitmap ReadScreen() {
    return FrameRenderer::Shared().Render().Read();
}

Bitmap ReadScreen(PixelRect block) {
    Bitmap result(block.Size());
    const Bitmap screen = ReadScreen();
    const Vec2i min = glm::max(block.Min(), 0);
    // Only the part on the screen is copied. A block 50 wide at x = -10 has its minimum raised to
    // 0, which leaves 40 columns on a wide enough screen, pasted at x = 10 of the result. A block
    // wholly outside gives a size of zero or less and copies nothing.
    const Vec2i size = glm::min(block.Min() + block.Size(), screen.size) - min;
    if (size.x > 0 && size.y > 0) {
        result.Paste({min.x - block.x, min.y - block.y, size.x, size.y},
                     screen.Cropped({min.x, min.y, size.x, size.y}).pixels);
    }
    return result;
}

bool SaveScreenshot(const std::filesystem::path& file) {
    std::string bytes;
    // The file is written only once the whole picture is encoded, so a failure before that leaves
    // it untouched.
    return Guarded({}, [&] { bytes = ReadScreen().EncodePng(); }) && Files::Write(file, bytes);
}

}  // namespace Engine::Graphics
