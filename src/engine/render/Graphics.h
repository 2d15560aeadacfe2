#pragma once

#include <filesystem>

#include "engine/core/FunctionRef.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderTexture.h"

/// Drawing outside the cameras, and reading what was drawn. Every call names its target; none is left active.
namespace Engine::Graphics {

/// Fills the texture, replacing its alpha too.
void Clear(RenderTexture& target, Color color = Color::Clear());

/// Stretches `source` over `target`, replacing its pixels.
void Blit(Texture& source, RenderTexture& target);
/// The same through a pass of the material, which gets `source` as "_MainTex" and blends as that pass says.
void Blit(Texture& source, RenderTexture& target, Material& material, int pass = 0);

/// Lets `paint` draw on the texture, with its pixels as the world. Not from inside a `Drawable`.
void PaintOn(RenderTexture& target, FunctionRef<void(Painter&)> paint);
/// Blends the whole texture, tinted, over a rectangle that `transform` then takes to the target's pixels.
void DrawTexture(RenderTexture& target, Texture& texture, Rect rect, Color tint = Color::White(),
                 const Mat4& transform = Mat4(1.f));

/// A thin line in the world, drawn over each camera's picture in this frame and for that many scaled seconds more.
/// With `depthTest`, nearer opaque things hide it.
void DebugLine(Vec3 from, Vec3 to, Color color = Color::White(), float duration = 0.f, bool depthTest = false);

/// Draws the cameras and the overlay now. The runtime does so each frame, except in a headless run.
void RenderFrame();
/// Waits until the device has done all it was given, for measuring.
void Finish();
/// How many draw calls the last `RenderFrame` made.
int DrawCallCount();
/// How many frames the runtime has drawn for the window. It leaves out a frame that would look like the one shown.
std::int64_t FramesShown();
/// Has the runtime draw the next frame for the window even if it looks the same, as after the window was exposed.
void Redraw();

/// The scene as it is now, opaque, drawn for the purpose. Pixels outside the screen are clear.
Bitmap ReadScreen();
Bitmap ReadScreen(PixelRect block);
/// Writes `ReadScreen` as a PNG file; returns false, having logged why, when that fails.
bool SaveScreenshot(const std::filesystem::path& file);

}  // namespace Engine::Graphics
