#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/PaintOpacity.h"
#include "engine/render/Painter.h"
#include "engine/render/View.h"

namespace Engine {

class Batcher;

/// What the drawables of one frame paint, kept so that it can be compared with another frame's and then played into
/// the `Batcher`. The frame renderer fills one each frame: a pass for each camera and one for the overlay, after those
/// that the light puts in for its shadow map, which are compared but not played.
///
/// A pass without depth skips, when played, what a quad that `PaintOpacity` finds opaque hides when it covers the whole
/// viewport, seen by the view; a pass to the screen is hidden whole by such a quad in a later pass to the screen that
/// is not drawn through image effects. A plain one, of one colour, is left to the caller to clear the viewport with.
/// None of that changes a pixel.
///
/// Two records are equal when all that decides their pixels is, leaving out what is hidden so: the passes' views,
/// targets and backgrounds, the geometry, the materials, their values and property blocks, the versions of the textures
/// and meshes that they use, and the time for shaders that read it. A record that holds work it cannot see into is
/// equal to none.
class FrameRecord final : public Painter {
public:
    void Clear();

    /// What comes next goes to a new pass. `target` is the instance id of the texture that it draws on, or 0 for the
    /// screen.
    void BeginPass(const View& view, std::optional<Color> background, std::int64_t target);
    /// What comes next in the pass is drawn without depth.
    void LeaveDepth();
    /// The pass is drawn through image effects, which may leave its picture translucent: it hides no other.
    void DrawThroughEffects() { m_Passes.back().throughEffects = true; }
    /// Makes the record equal to no other, for a frame that draws what it cannot see, such as image effects.
    void MarkUnknown() { m_Unknown = true; }

    int PassCount() const { return static_cast<int>(m_Passes.size()); }
    const View& ViewOf(int pass) const { return m_Passes[pass].view; }
    /// Covered by a later pass.
    bool IsHidden(int pass) const;
    /// The colour that the pass's first quad fills its whole viewport with, which `Replay` then leaves out: the caller
    /// clears to it instead.
    std::optional<Color> FillOf(int pass) const { return m_Passes[pass].fill; }
    /// Plays a pass into the batcher, which the caller has begun on the pass's target with its view. With
    /// `afterDepth`, the part after `LeaveDepth`, with the batcher resumed without depth; else the part before.
    void Replay(int pass, bool afterDepth, Batcher& batcher) const;
    /// Whether a pass up to `lastPass` draws with the texture, as the paint's or among the values of a material or a
    /// property block.
    bool DrawsWith(const Texture& texture, int lastPass) const;

    friend bool operator==(const FrameRecord& a, const FrameRecord& b);

    void Triangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices,
                   const Mat4* toWorld = nullptr) override;
    void Quads(const Paint& paint, std::span<const Vertex> vertices, const Mat4* toWorld = nullptr) override;
    void Submesh(const Paint& paint, Mesh& mesh, int submesh, const Mat4& toWorld) override;

    Vec2 ToPixels(Vec3 world) const override { return m_Passes.back().view.ToPixels(world); }
    float PixelsPerUnit(Vec3 world) const override { return m_Passes.back().view.PixelsPerUnit(world); }
    Quat ViewRotation() const override { return m_Passes.back().view.rotation; }

private:
    enum class Kind : std::uint8_t { Triangles, Quads, Submesh };

    struct Command {
        Kind kind;
        Material* material;
        Texture* texture;
        int properties;      ///< An index into `m_Blocks`, or -1.
        int materialValues;  ///< An index into `m_Blocks`.
        std::optional<Rect> clip;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
        Mesh* mesh;
        int submesh;
        Mat4 toWorld;
        std::size_t firstKey, keyCount;  ///< In `m_Keys`: what it draws with, named with their versions.
    };

    struct Pass {
        View view;
        std::optional<Color> background;
        std::int64_t target;
        std::size_t firstCommand, depthEnd, endCommand;
        /// Where play starts: the last quad over the whole viewport that hides what came before.
        std::size_t coverCommand;
        std::uint32_t coverVertex;
        std::optional<Color> fill;  ///< When the cover is plain.
        bool throughEffects = false;
    };

    /// Adds the command, and the names and versions of what it draws with.
    Command& Add(Kind kind, const Paint& paint);
    void AddKeys(const Texture* texture);
    int Keep(const PropertyBlock& block);
    /// Notes the last quad of these that hides all before it in the pass.
    void FindCover(const Paint& paint, std::uint32_t firstVertex);
    void Play(const Command& command, std::uint32_t fromVertex, Batcher& batcher) const;
    /// The commands of the pass that are played.
    std::pair<std::size_t, std::size_t> Shown(const Pass& pass) const;
    bool SameCommand(const Command& command, const FrameRecord& other, const Command& theirs,
                     std::uint32_t fromVertex) const;

    std::vector<Pass> m_Passes;
    std::vector<Command> m_Commands;
    std::vector<Vertex> m_Vertices;
    std::vector<std::uint32_t> m_Indices;
    std::vector<PropertyBlock> m_Blocks;  ///< The first `m_BlockCount` are in use; the others keep their memory.
    std::size_t m_BlockCount = 0;
    std::vector<std::int64_t> m_Keys;
    bool m_Unknown = false;
    PaintOpacity m_Opacity;  ///< For `FindCover`, which keeps its memory here.
};

}  // namespace Engine
