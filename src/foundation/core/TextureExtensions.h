#pragma once

#include "engine/render/CustomRenderTexture.h"

namespace TextureExtensions {

/// To transparent black.
void ClearRT(Engine::RenderTexture& renderTexture);
/// To its initial picture.
void ClearRT(Engine::CustomRenderTexture& rt);

/// Stamps the tinted brush, `brushSize` pixels square, centred on `uv` and turned counter-clockwise by `angle` degrees.
void DrawBrushAtUV(Engine::RenderTexture& rt, Engine::Texture& brush, Engine::Vec2 uv, float brushSize,
                   Engine::Color color, float angle = 0.f);

}  // namespace TextureExtensions
