#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// The window and its OpenGL ES context, for the runtime's own use.
namespace Engine::Window {

/// Opens the window and sets the screen's size and dpi. Raises an error when there is no display or no OpenGL ES 3.1.
void Open(const std::string& title, std::optional<Vec2i> size);
void Close();

/// Makes sure that there is a context. A headless run gets a tiny offscreen one at the first call, so that runs which
/// never draw never pay for one; it must draw into framebuffers of its own.
void EnsureContext();
bool HasContext();

/// The size of the window's buffer, which may lag behind `Screen::Size` until the resize has been read.
Vec2i PixelSize();

/// `pixels` are rows from the top.
void SetIcon(Vec2i size, std::span<const Color32> pixels);

/// Passes what the device has reported to `Input::Inject`.
void PollEvents();
/// For the drawing code: the window's buffer holds a new picture, which the next `Present` shows.
void MarkDrawn();
/// Shows the picture drawn since the last call. Without one it does nothing, and the window goes on showing the last.
void Present();
/// Whether the window may have lost what it shows since it was last presented: it was exposed, shown again or
/// resized. Then the next frame must be drawn, even if it would look the same.
bool PictureLost();
/// Seconds between two refreshes of the display.
double RefreshInterval();

/// The language that the system prefers, "en" when it names none.
std::string SystemLanguage();

}  // namespace Engine::Window
