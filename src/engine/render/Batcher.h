#pragma once

#include <vector>

#include "engine/render/EdgeSmoother.h"
#include "engine/render/MeshBuffers.h"
#include "engine/render/PaintOpacity.h"
#include "engine/render/View.h"

namespace Engine {

/// The `Painter` that issues the GL calls. Everything between `Begin` and `End` goes to the bound target.
///
/// Where the driver draws on the processor, quads and triangles that `PaintOpacity` finds opaque go to draw calls of
/// their own without blending, in their turn. The pixels are the same, and the driver then skips what they hide. On a
/// graphics card, where a draw call costs more than blending, opacity adds none.
class Batcher final : public Painter {
public:
    /// The one of the running program, made (with the GL context) at the first call.
    static Batcher& Shared();
    static void ReleaseShared();

    /// Whether the driver draws on the processor: Mesa's software rasterisers, whose GL renderer's name begins with
    /// "llvmpipe" or "softpipe". Decided once, at the first call, which needs the GL context. The environment variable
    /// KESTRUNE_DRAWS_ON, "processor" or "card", decides instead, so that a test can take either path.
    static bool DrawsOnProcessor();

    /// Clears the viewport's depth if the view uses it, and its colour if there is a background.
    void Begin(const View& view, std::optional<Color> background = {});
    /// The same without clearing anything.
    void Resume(const View& view);
    void End();
    /// Of all time.
    int DrawCallCount() const { return m_DrawCalls; }

    void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4* toWorld = nullptr) override;
    void Quads(const Paint& paint, std::span<const Vertex> vertices, const Mat4* toWorld = nullptr) override;
    void Submesh(const Paint& paint, Mesh& mesh, int submesh, const Mat4& toWorld) override;

    Vec2 ToPixels(Vec3 world) const override { return m_View.ToPixels(world); }
    float PixelsPerUnit(Vec3 world) const override { return m_View.PixelsPerUnit(world); }
    Quat ViewRotation() const override { return m_View.rotation; }

private:
    /// Draws the batch so far unless it has this paint. Returns the index that the next vertex will have.
    std::uint32_t Continue(const Paint& paint);
    /// Whether what the paint draws with these vertices is opaque throughout, and so to be drawn without blending.
    bool IsOpaque(std::span<const Vertex> vertices);
    /// Draws the batch so far if it is not of that kind.
    void SetOpaque(bool opaque);
    void Append(std::span<const Vertex> vertices, const Mat4* toWorld);
    void AppendSubmesh(const Paint& paint, const Mesh& mesh, int submesh, const Mat4& toWorld);
    void Flush();
    void Draw(const MeshBuffers& buffers, std::size_t firstIndex, std::size_t indexCount, const Mat4& model);
    void Clip(const std::optional<Rect>& clip) const;

    View m_View;
    Paint m_Paint;  ///< Its properties are `m_Properties`.
    PropertyBlock m_Properties;
    bool m_Opaque = false;   ///< The batch's.
    PaintOpacity m_Opacity;  ///< Of `m_Paint`, once read.
    bool m_OpacityRead = false;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    EdgeSmoother m_Smoother;
    MeshBuffers m_Buffers;
    int m_DrawCalls = 0;
};

}  // namespace Engine
