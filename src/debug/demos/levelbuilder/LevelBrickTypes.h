/*
 * Lists the demo's brick types; Register repeats the names in this order.
 */
#pragma once

namespace Kestrune::LevelBuilder::Demo {

enum class LevelBrickTypes { None, Start, End, Straight, Step, Turn };

}  // namespace Kestrune::LevelBuilder::Demo
