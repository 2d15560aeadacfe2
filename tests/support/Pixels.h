#pragma once

#include <filesystem>
#include <ostream>

#include <gmock/gmock.h>

#include "engine/render/Graphics.h"

namespace Engine {

void PrintTo(Color32 color, std::ostream* stream);

}  // namespace Engine

/// Looking at what is drawn. Each of these draws the scene as it is now; for many pixels, keep
/// `Graphics::ReadScreen()`.
namespace Testing {

/// `position` is in pixels from the bottom left.
Engine::Color32 PixelAt(Engine::Vec2 position);

/// Saves the screen as a PNG file, for a person to look at.
void Screenshot(const std::filesystem::path& file);

/// Matches a pixel whose four channels are each within `tolerance` (of 255) of the colour's.
testing::Matcher<Engine::Color32> IsColor(Engine::Color32 color, int tolerance = 3);

/// How many of the picture's pixels `IsColor` would match.
int CountPixels(const Engine::Bitmap& picture, Engine::Color32 color, int tolerance = 3);

}  // namespace Testing
