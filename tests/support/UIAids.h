#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

/// Using the UI as a player does. `EngineTest::TapUI` builds on these.
namespace Testing {

/// The pixel at which a point of the object's rectangle is drawn, given in fractions from its bottom-left corner.
Engine::Vec2 ScreenPointOf(const Engine::SceneObject& object, Engine::Vec2 fraction = Engine::Vec2(0.5f));

/// Whether a press on the middle of the object is on the screen and lands on the object or a descendant.
bool IsTappable(const Engine::SceneObject& object);

/// One line for each label on a shown canvas that overflows its box, lacks a glyph, or shows an id without its
/// translation or a variable left unfilled.
std::vector<std::string> TextFaults();

}  // namespace Testing
