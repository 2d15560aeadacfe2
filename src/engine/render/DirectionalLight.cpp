/*
 * Describes the light enabled last and, if its shadow range is above 0, draws the depth of the
 * shadow casters into a square map. `DrawShadows` paints the same casters twice in each pass: into
 * the batcher, which draws them, and into the frame record, where a change to them shows when
 * frames are compared.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/render/Batcher.h"
#include "engine/render/FrameRecord.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

constexpr int SHADOW_MAP_SIDE = 1024;
/// How much further than its range the shadow map reaches along the light, for tall casters.
constexpr float DEPTH_REACH = 3.f;

// The passes of shaders/shadow-caster.shader.
constexpr int FRONT_FACES_PASS = 0;
constexpr int BOTH_FACES_PASS = 1;

// In the order they were enabled. When the last is disabled, the one before it takes over.
std::vector<DirectionalLight*> s_Lights;

Vec3 Channels(Color color) {
    return {color.r, color.g, color.b};
}

/// What casts the shadows of the pass.
void PaintCasters(Painter& painter, int pass) {
    static Ref<Material> material;
    if (!material) material = Assets::Load<Material>("materials/shadow-caster");

    for (Drawable* drawable : Drawable::All()) {
        const auto* renderer = dynamic_cast<MeshRenderer*>(drawable);
        if (!renderer || renderer->ShadowCasting() == ShadowCastingMode::Off || !renderer->IsOpaque()) continue;
        // Each caster falls into exactly one pass: two-sided ones into the pass for both faces,
        // the others into the pass for front faces.
        if ((renderer->ShadowCasting() == ShadowCastingMode::TwoSided) != (pass == BOTH_FACES_PASS)) continue;
        Mesh* mesh = renderer->GetMesh();
        // A renderer without a mesh is passed over by the loop's condition.
        for (int i = 0; mesh && i < mesh->SubmeshCount(); ++i) {
            painter.Submesh({material.Get()}, *mesh, i, renderer->GetTransform().LocalToWorld());
        }
    }
}

}  // namespace

void DirectionalLight::Describe(Fields<DirectionalLight>& fields) {
    fields.Add("color", &DirectionalLight::m_Color);
    fields.Add("sky", &DirectionalLight::m_Sky);
    fields.Add("ground", &DirectionalLight::m_Ground);
    fields.Add("shadowRange", &DirectionalLight::m_ShadowRange);
}

void DirectionalLight::OnEnable() {
    s_Lights.push_back(this);
}

void DirectionalLight::OnDisable() {
    std::erase(s_Lights, this);
}

Lighting DirectionalLight::PrepareFrame(FrameRecord& record) {
    if (s_Lights.empty()) return {};
    DirectionalLight& light = *s_Lights.back();
    Lighting lighting{light.GetTransform().Forward(), Channels(light.m_Color), Channels(light.m_Sky),
                      Channels(light.m_Ground)};
    // A range of 0 would also scale the light's box to nothing, and its matrix would have no
    // inverse.
    if (light.m_ShadowRange > 0.f) light.DrawShadows(lighting, record);
    return lighting;
}

void DirectionalLight::DrawShadows(Lighting& lighting, FrameRecord& record) {
    if (!m_ShadowMap) m_ShadowMap = std::make_unique<RenderTexture>(Vec2i(SHADOW_MAP_SIDE), TextureFormat::Depth);
    // Half the size of the box that the map sees, centred on the object. A range of 10 reaches 10
    // units to each side and 30 forwards and backwards along the light.
    const Vec3 reach = Vec3(1.f, 1.f, DEPTH_REACH) * m_ShadowRange;
    View view{
        .viewport = {0, 0, SHADOW_MAP_SIDE, SHADOW_MAP_SIDE},
        .viewProjection = glm::inverse(ComposeMatrix(GetTransform().Position(), GetTransform().Rotation(), reach)),
        .usesDepth = true};
    m_ShadowMap->BindAsTarget();
    Batcher& batcher = Batcher::Shared();
    for (const int pass : {FRONT_FACES_PASS, BOTH_FACES_PASS}) {
        view.pass = pass;
        // Both passes draw into the same map, so the second resumes the first.
        pass == FRONT_FACES_PASS ? batcher.Begin(view) : batcher.Resume(view);
        PaintCasters(batcher, pass);
        batcher.End();
        record.BeginPass(view, std::nullopt, m_ShadowMap->InstanceId());
        PaintCasters(record, pass);
    }

    lighting.shadowMap = m_ShadowMap.get();
    // Clip space runs from -1 to 1 but texture coordinates from 0 to 1. Halving and adding 0.5
    // takes -1 to 0 and 1 to 1.
    lighting.worldToShadow = ComposeMatrix(Vec3(0.5f), Quat(), Vec3(0.5f)) * view.viewProjection;
    // The width of one texel in world units: a range of 10 gives 20 / 1024, about 0.02.
    lighting.shadowTexel = 2.f * m_ShadowRange / SHADOW_MAP_SIDE;
}

}  // namespace Engine
