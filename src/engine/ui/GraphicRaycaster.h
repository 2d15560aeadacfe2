#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Beside a canvas: while it is enabled, pointers hit that canvas's graphics. A nested canvas needs its own.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
