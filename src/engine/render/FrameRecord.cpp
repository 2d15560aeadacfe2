/*
 * Writes down the draw calls of a frame as data that can be compared with another frame's and
 * played into a batcher. `BeginPass` has to come first, since each draw call adds a command to the
 * last pass. Vertices, indices, keys and property blocks lie in arrays shared by all commands,
 * each of which refers to its part of them. `Quads` also looks for a quad that covers the whole
 * viewport, and `IsHidden`, `Replay` and the comparison use it to leave out what lies beneath.
 */
#include "engine/render/FrameRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/Time.h"
#include "engine/render/Atlas.h"
#include "engine/render/Batcher.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ShaderPass.h"

namespace Engine {

namespace {

// Padding would hold arbitrary bytes and make equal vertices look different.
static_assert(sizeof(Vertex) == sizeof(Vec3) + sizeof(Vec2) + sizeof(Color32) + sizeof(Vec4),
              "Vertices are compared byte for byte");

/// Whether the view sees the corners, which lie in one plane, and they make an upright rectangle over its whole
/// viewport.
bool CoversViewport(const View& view, std::span<const Vertex, 4> quad) {
    Vec2 corners[4];
    for (int i = 0; i < 4; ++i) {
        // Only what lies in front of the eye, between the near and far planes, is drawn.
        const Vec4 clip = view.viewProjection * Vec4(quad[i].position, 1.f);
        if (clip.w <= 0.f || std::abs(clip.z) > clip.w) return false;
        corners[i] = view.ToPixels(quad[i].position);
    }
    const auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    // The corners go round the quad and may begin with an upright or a level side: either 0 and 1
    // share their x and 0 and 3 their y, or the reverse.
    const bool upright = (same(corners[0].x, corners[1].x) && same(corners[2].x, corners[3].x) &&
                          same(corners[0].y, corners[3].y) && same(corners[1].y, corners[2].y)) ||
                         (same(corners[0].y, corners[1].y) && same(corners[2].y, corners[3].y) &&
                          same(corners[0].x, corners[3].x) && same(corners[1].x, corners[2].x));
    if (!upright) return false;
    // Corners 0 and 2 are opposite each other, so they give the full extent even if the quad is
    // turned or mirrored.
    const Vec2 min = glm::min(corners[0], corners[2]), max = glm::max(corners[0], corners[2]);
    const Vec2 viewportMin(view.viewport.Min()), viewportMax(view.viewport.Min() + view.viewport.Size());
    // A hundredth of a pixel is forgiven: an edge at 1919.995 still reaches 1920.
    return glm::all(glm::lessThanEqual(min, viewportMin + 0.01f)) &&
           glm::all(glm::greaterThanEqual(max, viewportMax - 0.01f));
}

/// Whether the clip, if any, leaves the whole viewport.
bool ClipsNothing(const View& view, const std::optional<Rect>& clip) {
    if (!clip) return true;
    const Vec2 min(view.viewport.Min()), max(view.viewport.Min() + view.viewport.Size());
    return glm::all(glm::lessThanEqual(clip->Min(), min)) && glm::all(glm::greaterThanEqual(clip->Max(), max));
}

}  // namespace

void FrameRecord::Clear() {
    m_Passes.clear();
    m_Commands.clear();
    m_Vertices.clear();
    m_Indices.clear();
    // The blocks themselves stay in `m_Blocks`, and `Keep` overwrites them in the next recording
    // instead of making new ones. Only those below this count are valid.
    m_BlockCount = 0;
    m_Keys.clear();
    m_Unknown = false;
}

void FrameRecord::BeginPass(const View& view, std::optional<Color> background, std::int64_t target) {
    const std::size_t start = m_Commands.size();
    // SIZE_MAX in `depthEnd` means that `LeaveDepth` was not called, and in `coverCommand` that no
    // covering quad was found.
    m_Passes.push_back({.view = view,
                        .background = background,
                        .target = target,
                        .firstCommand = start,
                        .depthEnd = SIZE_MAX,
                        .endCommand = start,
                        .coverCommand = SIZE_MAX,
                        .coverVertex = 0});
}

void FrameRecord::LeaveDepth() {
    // With commands up to 14 recorded, this becomes 15, so the next command is the first of the
    // part after depth.
    m_Passes.back().depthEnd = m_Commands.size();
}

bool FrameRecord::IsHidden(int pass) const {
    const Pass& hidden = m_Passes[pass];
    // A picture drawn to another target may be read by something else, so it does not count as
    // hidden.
    if (hidden.target != 0) return false;
    const Vec2i min = hidden.view.viewport.Min(), max = min + hidden.view.viewport.Size();
    for (std::size_t later = pass + 1; later < m_Passes.size(); ++later) {
        const Pass& cover = m_Passes[later];
        const Vec2i coverMin = cover.view.viewport.Min(), coverMax = coverMin + cover.view.viewport.Size();
        // One later pass has to cover the viewport alone: two that each cover half of it do not
        // count. Nor does one that goes through effects.
        if (cover.target == 0 && !cover.throughEffects && cover.coverCommand != SIZE_MAX &&
            glm::all(glm::lessThanEqual(coverMin, min)) && glm::all(glm::greaterThanEqual(coverMax, max))) {
            return true;
        }
    }
    return false;
}

void FrameRecord::Replay(int index, bool afterDepth, Batcher& batcher) const {
    const Pass& pass = m_Passes[index];
    // Without a call to `LeaveDepth` the limit is SIZE_MAX. The minimum then puts all commands in
    // the first part and leaves the second empty.
    const std::size_t depthEnd = std::min(pass.depthEnd, pass.endCommand);
    std::size_t first = afterDepth ? depthEnd : pass.firstCommand;
    const std::size_t end = afterDepth ? pass.endCommand : depthEnd;
    std::uint32_t fromVertex = 0;
    // What comes before the cover cannot be seen, so playing starts at its quad. If the pass has a
    // fill colour, that stands in for the quad, which is skipped too: a `coverVertex` of 8 then
    // starts at vertex 12.
    if (!afterDepth && pass.coverCommand != SIZE_MAX) {
        first = pass.coverCommand;
        fromVertex = pass.coverVertex + (pass.fill ? 4 : 0);
    }
    // Only the first command starts part of the way in. The exchange gives 0 for those after it.
    for (std::size_t i = first; i < end; ++i) Play(m_Commands[i], std::exchange(fromVertex, 0), batcher);
}

void FrameRecord::Play(const Command& command, std::uint32_t fromVertex, Batcher& batcher) const {
    // Properties come from the record's own copy, so later changes to the caller's block do not
    // show. The material is played with the values it has by then.
    const Paint paint{.material = command.material,
                      .texture = command.texture,
                      .properties = command.properties >= 0 ? &m_Blocks[command.properties] : nullptr,
                      .clip = command.clip};
    // Only quads can have an offset, as only `Quads` looks for a cover. Triangle indices count
    // from the command's first vertex and would no longer fit.
    const std::span vertices(m_Vertices.data() + command.firstVertex + fromVertex, command.vertexCount - fromVertex);
    switch (command.kind) {
        case Kind::Triangles:
            batcher.Triangles(paint, vertices, std::span(m_Indices.data() + command.firstIndex, command.indexCount));
            break;
        case Kind::Quads: batcher.Quads(paint, vertices); break;
        case Kind::Submesh: batcher.Submesh(paint, *command.mesh, command.submesh, command.toWorld); break;
    }
}

bool FrameRecord::DrawsWith(const Texture& texture, int lastPass) const {
    // A block of -1 means that the command has no properties.
    const auto inBlock = [&](int block) {
        return block >= 0 && std::ranges::any_of(m_Blocks[block].Values(), [&](const PropertyBlock::Value& value) {
                   return value.texture.Get() == &texture;
               });
    };
    // The search runs from the first command of the record, so earlier passes count as well.
    // Commands beneath a cover count too, even though their texture may not show.
    const auto end = m_Commands.begin() + static_cast<std::ptrdiff_t>(m_Passes[lastPass].endCommand);
    return std::any_of(m_Commands.begin(), end, [&](const Command& command) {
        return command.texture == &texture || inBlock(command.materialValues) || inBlock(command.properties);
    });
}

std::pair<std::size_t, std::size_t> FrameRecord::Shown(const Pass& pass) const {
    return {pass.coverCommand != SIZE_MAX ? pass.coverCommand : pass.firstCommand, pass.endCommand};
}

bool operator==(const FrameRecord& a, const FrameRecord& b) {
    // An unknown record equals no other, not even itself.
    if (a.m_Unknown || b.m_Unknown || a.m_Passes.size() != b.m_Passes.size()) return false;
    for (std::size_t index = 0; index < a.m_Passes.size(); ++index) {
        const FrameRecord::Pass &ours = a.m_Passes[index], &theirs = b.m_Passes[index];
        if (ours.view != theirs.view || ours.background != theirs.background || ours.target != theirs.target)
            return false;
        const bool hidden = a.IsHidden(static_cast<int>(index));
        if (hidden != b.IsHidden(static_cast<int>(index))) return false;
        // It is enough that the pass is hidden in both: its commands may differ, as they do not
        // show.
        if (hidden) continue;

        const auto [first, end] = a.Shown(ours);
        const auto [theirFirst, theirEnd] = b.Shown(theirs);
        // Counted from the first command that shows, because the records may hold different
        // numbers of commands beneath the cover. SIZE_MAX is kept as it is, since subtracting
        // would make two passes that never left depth look different. The subtraction cannot wrap,
        // as a cover is only found before `depthEnd` is set.
        const auto depthPart = [](const FrameRecord::Pass& pass, std::size_t first) {
            return pass.depthEnd == SIZE_MAX ? SIZE_MAX : pass.depthEnd - first;
        };
        if (end - first != theirEnd - theirFirst || depthPart(ours, first) != depthPart(theirs, theirFirst) ||
            ours.coverVertex != theirs.coverVertex) {
            return false;
        }
        for (std::size_t i = 0; i < end - first; ++i) {
            // Within the covering command, the quads before the cover are left out of the
            // comparison.
            const std::uint32_t fromVertex = i == 0 && ours.coverCommand != SIZE_MAX ? ours.coverVertex : 0;
            if (!a.SameCommand(a.m_Commands[first + i], b, b.m_Commands[theirFirst + i], fromVertex)) return false;
        }
    }
    return true;
}

bool FrameRecord::SameCommand(const Command& command, const FrameRecord& other, const Command& theirs,
                              std::uint32_t fromVertex) const {
    // The counts have to match first, because the comparisons below take their lengths from this
    // side alone. Where the parts begin in the shared arrays is not compared, as that may differ
    // between equal pictures.
    if (command.kind != theirs.kind || command.clip != theirs.clip || command.vertexCount != theirs.vertexCount ||
        command.indexCount != theirs.indexCount || command.submesh != theirs.submesh ||
        command.toWorld != theirs.toWorld || command.keyCount != theirs.keyCount ||
        (command.properties < 0) != (theirs.properties < 0)) {
        return false;
    }
    // Blocks are compared by their values, since the same block may have another index in the
    // other record.
    if (m_Blocks[command.materialValues] != other.m_Blocks[theirs.materialValues]) return false;
    if (command.properties >= 0 && m_Blocks[command.properties] != other.m_Blocks[theirs.properties]) return false;
    if (!std::equal(m_Keys.begin() + command.firstKey, m_Keys.begin() + command.firstKey + command.keyCount,
                    other.m_Keys.begin() + theirs.firstKey)) {
        return false;
    }
    if (!std::equal(m_Indices.begin() + command.firstIndex, m_Indices.begin() + command.firstIndex + command.indexCount,
                    other.m_Indices.begin() + theirs.firstIndex)) {
        return false;
    }
    const std::size_t vertices = command.vertexCount - fromVertex;
    // A submesh has no vertices here, and `memcmp` must not be given the null pointer of an empty
    // vector. Comparing bytes tells 0 from -0, which at worst makes equal pictures count as
    // different.
    return vertices == 0 ||
           std::memcmp(m_Vertices.data() + command.firstVertex + fromVertex,
                       other.m_Vertices.data() + theirs.firstVertex + fromVertex, vertices * sizeof(Vertex)) == 0;
}

void FrameRecord::Triangles(const Paint& paint, std::span<const Vertex> vertices,
                            std::span<const std::uint32_t> indices, const Mat4* toWorld) {
    if (indices.empty()) return;
    // `Add` notes where the command's vertices begin, so it has to come before they are inserted.
    Command& command = Add(Kind::Triangles, paint);
    command.firstIndex = static_cast<std::uint32_t>(m_Indices.size());
    command.indexCount = static_cast<std::uint32_t>(indices.size());
    m_Indices.insert(m_Indices.end(), indices.begin(), indices.end());
    const auto added = m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    // Vertices are kept in world space, so a moved object shows in the comparison and `Play` needs
    // no matrix.
    if (toWorld) {
        for (Vertex& vertex : std::span(added, m_Vertices.end()))
            vertex.position = *toWorld * Vec4(vertex.position, 1.f);
    }
}

void FrameRecord::Quads(const Paint& paint, std::span<const Vertex> vertices, const Mat4* toWorld) {
    if (vertices.empty()) return;
    Command& command = Add(Kind::Quads, paint);
    const auto added = m_Vertices.insert(m_Vertices.end(), vertices.begin(), vertices.end());
    command.vertexCount = static_cast<std::uint32_t>(vertices.size());
    if (toWorld) {
        for (Vertex& vertex : std::span(added, m_Vertices.end()))
            vertex.position = *toWorld * Vec4(vertex.position, 1.f);
    }
    // The search needs the corners in world space, so it comes after the transformation.
    FindCover(paint, command.firstVertex);
}

void FrameRecord::Submesh(const Paint& paint, Mesh& mesh, int submesh, const Mat4& toWorld) {
    Command& command = Add(Kind::Submesh, paint);
    command.mesh = &mesh;
    command.submesh = submesh;
    command.toWorld = toWorld;
    // The mesh is not copied. Its id and version stand for its contents, so a changed mesh makes
    // the records differ. These keys must directly follow those from `Add`, because a command's
    // keys are one unbroken range.
    m_Keys.push_back(mesh.InstanceId());
    m_Keys.push_back(mesh.Version());
    command.keyCount += 2;
}

FrameRecord::Command& FrameRecord::Add(Kind kind, const Paint& paint) {
    Pass& pass = m_Passes.back();
    // The new command has not been added yet: if there are 7, it gets index 7 and the end becomes
    // 8.
    pass.endCommand = m_Commands.size() + 1;

    // The default stands in for a missing material when keys and values are taken, while the
    // command keeps the null it was given.
    Material& material = paint.material ? *paint.material : Material::Default();
    const std::size_t firstKey = m_Keys.size();
    m_Keys.push_back(material.InstanceId());
    const int materialValues = Keep(material.Values());
    for (const PropertyBlock::Value& value : material.Values().Values()) AddKeys(value.texture.Get());
    // The picture of such a shader changes by itself. With the time as a key, two frames match
    // only if they were recorded at the same time.
    if (material.GetShader().Pass(pass.view.pass).ReadsTime())
        m_Keys.push_back(std::bit_cast<std::int64_t>(Time::Now()));
    AddKeys(paint.texture);
    const int properties = paint.properties ? Keep(*paint.properties) : -1;
    if (paint.properties) {
        for (const PropertyBlock::Value& value : paint.properties->Values()) AddKeys(value.texture.Get());
    }
    // The key count is taken after all keys above were added. The returned reference holds only
    // until the next command, which may move the vector.
    return m_Commands.emplace_back(Command{.kind = kind,
                                           .material = paint.material,
                                           .texture = paint.texture,
                                           .properties = properties,
                                           .materialValues = materialValues,
                                           .clip = paint.clip,
                                           .firstVertex = static_cast<std::uint32_t>(m_Vertices.size()),
                                           .vertexCount = 0,
                                           .firstIndex = 0,
                                           .indexCount = 0,
                                           .mesh = nullptr,
                                           .submesh = 0,
                                           .toWorld = Mat4(1.f),
                                           .firstKey = firstKey,
                                           .keyCount = m_Keys.size() - firstKey});
}

void FrameRecord::AddKeys(const Texture* texture) {
    // A missing texture adds two keys as well, so that later keys keep their places.
    m_Keys.push_back(texture ? texture->InstanceId() : 0);
    m_Keys.push_back(texture ? texture->Version() : 0);
}

int FrameRecord::Keep(const PropertyBlock& block) {
    // Only the block kept last is compared, which is enough for a run of equal ones. Keeping A, A,
    // B, A stores three blocks and returns 0, 0, 1, 2.
    if (m_BlockCount > 0 && m_Blocks[m_BlockCount - 1] == block) return static_cast<int>(m_BlockCount - 1);
    if (m_BlockCount == m_Blocks.size()) m_Blocks.emplace_back();
    m_Blocks[m_BlockCount] = block;
    return static_cast<int>(m_BlockCount++);
}

void FrameRecord::FindCover(const Paint& paint, std::uint32_t firstVertex) {
    Pass& pass = m_Passes.back();
    // With a depth test, what is drawn later need not lie on top, so no quad is taken as a cover.
    // Nor is one looked for after `LeaveDepth`.
    if (pass.view.usesDepth || pass.depthEnd != SIZE_MAX) return;
    const TextureRegion white = Atlas::White();
    if (!ClipsNothing(pass.view, paint.clip)) return;
    Paint drawn = paint;
    if (!drawn.material) drawn.material = &Material::Default();
    // A vertex stage of its own may draw the corners elsewhere.
    if (drawn.material->GetShader().Pass(pass.view.pass).HasOwnVertexStage()) return;
    m_Opacity.Read(drawn, pass.view.pass);
    if (!m_Opacity.MayBeOpaque()) return;
    // The last one that covers all hides the others.
    for (std::uint32_t quad = (static_cast<std::uint32_t>(m_Vertices.size()) - firstVertex) / 4; quad-- > 0;) {
        const std::span<const Vertex, 4> corners(m_Vertices.data() + firstVertex + quad * 4, 4);
        if (m_Opacity.IsOpaque(corners) && CoversViewport(pass.view, corners)) {
            // The command of these quads was added last. A cover found later in the pass replaces
            // this one, and quad 2 of a command gives a `coverVertex` of 8.
            pass.coverCommand = m_Commands.size() - 1;
            pass.coverVertex = quad * 4;
            const std::optional<Color32> plain = m_Opacity.PlainColor(corners, white);
            // A quad in one plain colour can be replaced by a fill. Otherwise the fill is emptied,
            // or the colour of an earlier cover would remain.
            pass.fill = plain ? std::optional(plain->ToColor()) : std::nullopt;
            return;
        }
    }
}

}  // namespace Engine
