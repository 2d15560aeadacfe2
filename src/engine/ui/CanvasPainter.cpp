#include "engine/ui/CanvasPainter.h"

#include <map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectUtility.h"

namespace Engine {

namespace {

constexpr float MIN_PIXELS_PER_UNIT = 0.001f;

float PixelsPerUnit(const Painter& painter, const Transform& transform) {
    const Vec2 scale = glm::abs(Vec2(transform.WorldScale()));
    if (scale.x == 0.f || scale.y == 0.f) return 0.f;
    return painter.PixelsPerUnit(transform.Position()) * std::max(scale.x, scale.y);
}

Material& MaskedMaterial() {
    static Ref<Material> s_Material;
    if (!s_Material) s_Material = Assets::Load<Material>("materials/ui-masked");
    return *s_Material;
}

/// One block for each texture, because the painter tells paints apart by their blocks and reads them later.
const PropertyBlock& MaskProperties(Texture& texture) {
    static std::map<std::int64_t, PropertyBlock> s_Blocks;
    const auto [place, isNew] = s_Blocks.try_emplace(texture.InstanceId());
    if (isNew) place->second.SetTexture("_MaskTex", &texture);
    return place->second;
}

/// The texture coordinate that the quad has at a position.
Vec2 UvAt(const UIQuad& quad, Vec2 position) {
    const auto& [a, b, c, unused] = quad.corners;
    const Vec2 weights =
        glm::inverse(glm::mat2(b.position - a.position, c.position - a.position)) * (position - a.position);
    return a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
}

/// Draws one graphic. All of its geometry, that of its masks too, is in the graphic's local space.
class GraphicPainter {
public:
    GraphicPainter(Painter& painter, Graphic& graphic, Color tint)
        : m_Painter(painter), m_Graphic(graphic), m_Rect(graphic.GetRectTransform()), m_Tint(tint) {}

    void Draw(const CanvasContents& contents, int clip) {
        const float pixelsPerUnit = PixelsPerUnit(m_Painter, m_Rect);
        if (pixelsPerUnit < MIN_PIXELS_PER_UNIT) return;
        const UIMesh& mesh = m_Graphic.CurrentMesh(pixelsPerUnit);
        if (m_Graphic.SnapsToPixels()) Snap(pixelsPerUnit);
        if (clip == CanvasContents::NONE) return Submit(mesh);

        static UIMesh s_Clipped;
        s_Clipped.quads = mesh.quads;
        Graphic* shape = nullptr;
        for (; clip != CanvasContents::NONE; clip = contents.ClipAt(clip).outer) {
            const CanvasContents::Clip& mask = contents.ClipAt(clip);
            const Rect box = RectUtility::Inset(mask.rect->GetRect(), mask.padding);
            if (box.width <= 0.f || box.height <= 0.f) return;
            s_Clipped.Clip({Local(*mask.rect, box.Min()), Local(*mask.rect, {box.x, box.Max().y}),
                            Local(*mask.rect, box.Max()), Local(*mask.rect, {box.Max().x, box.y})});
            if (!shape) shape = mask.shape;
        }
        shape ? SubmitInside(*shape, s_Clipped) : Submit(s_Clipped);
    }

private:
    void Snap(float pixelsPerUnit) {
        const Vec2 origin = m_Painter.ToPixels(m_Rect.Position());
        const Vec2 diagonal = m_Painter.ToPixels(m_Rect.TransformPoint({100.f, 100.f, 0.f})) - origin;
        const bool upright = glm::distance(diagonal, Vec2(100.f * pixelsPerUnit)) < 0.1f;
        // The bias keeps an origin that lies between two pixels from flickering between them.
        if (upright) m_Snap = (glm::floor(origin + 0.51f) - origin) / pixelsPerUnit;
    }

    Vec2 Local(const Transform& other, Vec2 point) const {
        return Vec2(m_Rect.InverseTransformPoint(other.TransformPoint({point, 0.f}))) - m_Snap;
    }

    /// Draws the part of the mesh on each quad of the shape, with that quad's texture as its opacity.
    void SubmitInside(Graphic& shape, const UIMesh& mesh) {
        const Transform& transform = shape.GetTransform();
        const float pixelsPerUnit = PixelsPerUnit(m_Painter, transform);
        if (mesh.quads.empty() || pixelsPerUnit < MIN_PIXELS_PER_UNIT) return;

        static UIMesh s_Part;
        for (UIQuad quad : shape.CurrentMesh(pixelsPerUnit).quads) {
            std::array<Vec2, 4> corners;
            for (int i = 0; i < 4; ++i)
                corners[i] = quad.corners[i].position = Local(transform, quad.corners[i].position);
            s_Part.quads = mesh.quads;
            s_Part.Clip(corners);
            Submit(s_Part, quad.texture ? &quad : nullptr);
        }
    }

    void Submit(const UIMesh& mesh, const UIQuad* mask = nullptr) {
        Material* own = m_Graphic.GetMaterial().Get();
        Paint paint{.material = own};
        if (mask && !own) paint = {.material = &MaskedMaterial(), .properties = &MaskProperties(*mask->texture)};

        static std::vector<Vertex> s_Vertices;
        const auto flush = [&] {
            if (!s_Vertices.empty()) m_Painter.Quads(paint, s_Vertices, &m_Rect.LocalToWorld());
            s_Vertices.clear();
        };
        for (const UIQuad& quad : mesh.quads) {
            // Plain colour comes from the atlas too, so that it does not end the batch.
            const bool plain = !quad.texture && !own;
            const TextureRegion region = plain ? Atlas::White() : TextureRegion{quad.texture};
            if (region.texture.Get() != paint.texture) flush();
            paint.texture = region.texture.Get();
            for (const UIVertex& corner : quad.corners) s_Vertices.push_back(Finish(corner, region, mask));
        }
        flush();
    }

    Vertex Finish(const UIVertex& corner, const TextureRegion& region, const UIQuad* mask) const {
        const Rect& box = m_Rect.GetRect();
        const Vec2 placeInRect = (corner.position - box.Min()) / glm::max(box.Size(), Vec2(1.f));
        return {.position = {corner.position + m_Snap, 0.f},
                .uv = region.At(corner.uv),
                .color = m_Tint == Color::White() ? corner.color : Color32(corner.color.ToColor() * m_Tint),
                .extra = {placeInRect, mask ? UvAt(*mask, corner.position) : Vec2()}};
    }

    Painter& m_Painter;
    Graphic& m_Graphic;
    const RectTransform& m_Rect;
    Color m_Tint;
    Vec2 m_Snap;
};

}  // namespace

void PaintCanvas(const CanvasContents& contents, Painter& painter) {
    for (const CanvasContents::Item& item : contents.Items()) {
        Graphic& graphic = *item.graphic;
        const Color tint = graphic.Tint().WithAlpha(graphic.Tint().a * contents.AlphaOf(item));
        if (!item.drawn || tint.a <= 0.f || graphic.Alpha() <= 0.f) continue;
        Guarded(&graphic, [&] { GraphicPainter(painter, graphic, tint).Draw(contents, item.clip); });
    }
}

}  // namespace Engine
