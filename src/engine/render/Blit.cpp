/*
 * Draws a texture over a viewport as one quad through the shared batcher; the copy material is
 * loaded at its first use and then kept.
 */
#include "engine/render/Blit.h"

#include "engine/render/Batcher.h"

namespace Engine {

Material& CopyMaterial() {
    static Ref<Material> material;
    if (!material) material = Assets::Load<Material>("materials/copy");
    return *material;
}

void BlitToBoundTarget(Texture& source, PixelRect viewport, Material& material, int pass) {
    // Maps texture coordinates from 0..1 to positions in -1..1, so 0.25 lands at -0.5.
    const auto corner = [](Vec2 uv) { return Vertex{{uv * 2.f - 1.f, 0.f}, uv, Color::White(), {uv, 0.f, 0.f}}; };
    const Vertex quad[] = {corner({0.f, 0.f}), corner({0.f, 1.f}), corner({1.f, 1.f}), corner({1.f, 0.f})};
    Batcher& batcher = Batcher::Shared();
    batcher.Begin({.viewport = viewport, .pass = pass});
    batcher.Quads({&material, &source}, quad);
    batcher.End();
}

}  // namespace Engine
