#pragma once

#include "engine/render/Material.h"

namespace Engine {

/// The passes of `CopyMaterial`.
enum CopyPass { COPY_REPLACING, COPY_OVER };

Material& CopyMaterial();

/// Stretches `source` over that part of the bound target.
void BlitToBoundTarget(Texture& source, PixelRect viewport, Material& material, int pass);

}  // namespace Engine
