/*
 * Compiles the GLSL of one pass into a program at first use and, before a draw, loads it with the
 * view, the lighting, the paint's values and the blend, depth and culling state. `IsUsable`
 * compiles once and keeps the outcome, good or bad, in `m_Program`. `Bind` asks it before setting
 * any uniform, because only a successful `Compile` fills in the locations. `OpaqueWhere` and
 * `BindProperties` look values up through the same helpers, so opacity is judged on the values
 * that are drawn.
 */
#include "engine/render/ShaderPass.h"

#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

namespace {

// Property textures count up from unit 0, so a shader may have 15 of them, on units 0 to 14,
// before they reach this one. GL guarantees a fragment stage at least 16 units.
constexpr int SHADOW_MAP_UNIT = 15;

constexpr const char* UNIFORMS = R"(
uniform mat4 u_Model, u_ViewProjection, u_WorldToShadow;
uniform vec3 u_CameraPosition, u_LightDirection, u_LightColor, u_SkyColor, u_GroundColor;
uniform float u_Time, u_ShadowTexel;
uniform sampler2DShadow u_ShadowMap;
)";

// The locations must equal the values of `VertexAttribute`: position is 0, tangent is 5.
constexpr const char* ATTRIBUTES = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_Uv;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec4 a_Extra;
layout(location = 4) in vec3 a_Normal;
layout(location = 5) in vec4 a_Tangent;
)";

constexpr const char* STANDARD_VERTEX_STAGE = R"(
out vec2 v_Uv; out vec4 v_Color; out vec4 v_Extra; out vec3 v_World;
void main() {
    v_Uv = a_Uv;
    v_Color = a_Color;
    v_Extra = a_Extra;
    v_World = (u_Model * vec4(a_Position, 1.0)).xyz;
    gl_Position = u_ViewProjection * vec4(v_World, 1.0);
}
)";

// Has to match the outputs of the standard vertex stage in name and type. A pass with its own
// vertex stage does not get it and declares its inputs itself.
constexpr const char* STANDARD_INPUTS = "in vec2 v_Uv; in vec4 v_Color; in vec4 v_Extra; in vec3 v_World;\n";

// A texture brings a second uniform along, whose suffix `Compile` repeats when it looks up the
// locations.
std::string Declaration(const ShaderProperty& property) {
    switch (property.type) {
        case PropertyType::Float: return fmt::format("uniform float {};\n", property.Name());
        case PropertyType::Texture:
            return fmt::format("uniform sampler2D {0}; uniform vec4 {0}_TexelSize;\n", property.Name());
        default: return fmt::format("uniform vec4 {};\n", property.Name());
    }
}

void Enable(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// Null for the shader's default.
const PropertyBlock::Value* ValueOf(const Paint& paint, const ShaderProperty& property) {
    // A value set on the paint wins over the material's; callers fall back on the property's
    // default when both have none.
    const PropertyBlock::Value* value = paint.properties ? paint.properties->Find(property.id) : nullptr;
    return value ? value : paint.material->Values().Find(property.id);
}

// The paint's own texture replaces the main one only. A property with no texture at all gets a
// white pixel, which leaves whatever is multiplied by it unchanged.
Texture* TextureOf(const Paint& paint, const ShaderProperty& property, const PropertyBlock::Value* value) {
    if (paint.texture && property.id == PropertyId::MainTexture()) return paint.texture;
    Texture* texture = value ? value->texture.Get() : nullptr;
    return texture ? texture : &Texture::White();
}

}  // namespace

ShaderPass::ShaderPass(const Shader& shader, std::string fileName, Source source)
    : m_Shader(shader), m_FileName(std::move(fileName)), m_Source(std::move(source)) {}

bool ShaderPass::IsUsable() {
    if (!m_Program) Compile();
    return static_cast<bool>(*m_Program);
}

void ShaderPass::Compile() {
    // Both stages start from this text. The shared code comes last in it, so that it can use the
    // built-in uniforms and the properties.
    std::string common = UNIFORMS;
    for (const ShaderProperty& property : m_Shader.Properties()) common += Declaration(property);
    common += m_Source.shared;

    const bool standard = m_Source.vertex.empty();
    const std::initializer_list<GlProgram::Stage> stages{
        {GL_VERTEX_SHADER, ATTRIBUTES + common + (standard ? STANDARD_VERTEX_STAGE : m_Source.vertex)},
        {GL_FRAGMENT_SHADER, common + (standard ? STANDARD_INPUTS : "") + "out vec4 o_Color;\n" + m_Source.fragment}};
    // A failed program is stored as well, so later calls find `m_Program` set and do not compile,
    // or complain, again.
    const GlProgram& program = m_Program.emplace(m_FileName, stages);
    if (!program) return;

    // The linker drops attributes that no code reads, so a location of 0 or more means that the
    // pass really uses this one.
    m_NeedsWholeMesh = glGetAttribLocation(program.Handle(), "a_Normal") >= 0 ||
                       glGetAttribLocation(program.Handle(), "a_Tangent") >= 0;
    for (const ShaderProperty& property : m_Shader.Properties()) {
        // One entry for each property, in the shader's order: `BindProperties` pairs the two lists
        // by index.
        m_Locations.push_back({program.Uniform(property.Name()), program.Uniform(property.Name() + "_TexelSize")});
    }
    // GL ignores writes to location -1, so uniforms which the linker dropped need no check when
    // they are set.
    m_Model = program.Uniform("u_Model");
    m_ViewProjection = program.Uniform("u_ViewProjection");
    m_CameraPosition = program.Uniform("u_CameraPosition");
    m_Time = program.Uniform("u_Time");
    m_LightDirection = program.Uniform("u_LightDirection");
    m_LightColor = program.Uniform("u_LightColor");
    m_SkyColor = program.Uniform("u_SkyColor");
    m_GroundColor = program.Uniform("u_GroundColor");
    m_ShadowMap = program.Uniform("u_ShadowMap");
    m_WorldToShadow = program.Uniform("u_WorldToShadow");
    m_ShadowTexel = program.Uniform("u_ShadowTexel");
}

bool ShaderPass::OpaqueWhere(const Paint& paint, std::vector<Texture*>& textures, bool& colorsWhite) const {
    textures.clear();
    colorsWhite = false;
    // Only these blend an opaque fragment into exactly itself.
    const bool blendsOver = m_Source.blend == Blend::Alpha || m_Source.blend == Blend::Premultiplied;
    if (m_Source.opaqueWhere.empty() || !blendsOver || IsOpaque()) return false;
    bool white = true;
    for (const std::string& name : m_Source.opaqueWhere) {
        // The result is dereferenced at once, so each name in the list has to be a property of the
        // shader.
        const ShaderProperty& property = *m_Shader.FindProperty(PropertyId(name));
        const PropertyBlock::Value* value = ValueOf(paint, property);
        if (property.type == PropertyType::Texture) {
            // The texels are not examined here: the caller gets the texture and has to test it
            // over the area it draws.
            textures.push_back(TextureOf(paint, property, value));
            continue;
        }
        const Vec4 color = value ? value->numbers : property.defaultValue;
        if (color.a != 1.f) {
            // Textures named before this colour are already in the list and must not reach the
            // caller along with false.
            textures.clear();
            return false;
        }
        // Starts out true, so a list that names only textures also reports white colours.
        white = white && color == Vec4(1.f);
    }
    colorsWhite = white;
    return true;
}

bool ShaderPass::Bind(const View& view, const Paint& paint, const Mat4& model, bool opaque) {
    if (!IsUsable()) {
        // What it should draw would be missing from the picture, as if its file were damaged: it ends the program.
        Application::QuitWithFailure();
        return false;
    }
    // The glUniform calls below write to the program in use, so this has to come first.
    glUseProgram(m_Program->Handle());
    glUniformMatrix4fv(m_Model, 1, GL_FALSE, &model[0].x);
    glUniformMatrix4fv(m_ViewProjection, 1, GL_FALSE, &view.viewProjection[0].x);
    glUniform3fv(m_CameraPosition, 1, &view.position.x);
    glUniform1f(m_Time, static_cast<float>(Time::Now()));
    BindLighting(view.lighting);
    BindProperties(paint);
    BindState(view, model, opaque);
    return true;
}

void ShaderPass::BindState(const View& view, const Mat4& model, bool opaque) const {
    // A fragment with alpha 1 blends to itself in the modes that `OpaqueWhere` accepts, so
    // blending can be left out for opaque draws.
    Enable(GL_BLEND, m_Source.blend != Blend::Off && !opaque);
    const GLenum source = m_Source.blend == Blend::Premultiplied ? GL_ONE : GL_SRC_ALPHA;
    const GLenum target = m_Source.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
    // Alpha has a source factor of its own, so that coverage adds up properly: 0.5 drawn over 0.5
    // gives 0.5 + 0.5 * 0.5 = 0.75, where GL_SRC_ALPHA would give 0.5.
    glBlendFuncSeparate(source, target, GL_ONE, target);

    Enable(GL_DEPTH_TEST, view.usesDepth && m_Source.depth != Depth::Off);
    // Equal depth passes, so a surface can be drawn again at the depth it has already written.
    glDepthFunc(GL_LEQUAL);
    // Follows the pass and not `opaque`: a blending pass writes no depth even when this draw
    // happens to be opaque.
    glDepthMask(IsOpaque());

    Enable(GL_CULL_FACE, m_Source.cullsBack);
    // Mirroring reverses the winding on screen: a scale of (-1, 1, 1) has determinant -1. Swapping
    // the front face then keeps culling on the back; unmirrored, front faces are clockwise.
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0.f;
    glFrontFace(mirrored ? GL_CCW : GL_CW);
}

void ShaderPass::BindProperties(const Paint& paint) const {
    int unit = 0;
    for (std::size_t i = 0; i < m_Locations.size(); ++i) {
        const ShaderProperty& property = m_Shader.Properties()[i];
        const PropertyBlock::Value* value = ValueOf(paint, property);

        if (property.type != PropertyType::Texture) {
            // A float is the x of the four numbers, so both calls can read from the same address.
            const Vec4& numbers = value ? value->numbers : property.defaultValue;
            (property.type == PropertyType::Float ? glUniform1fv : glUniform4fv)(m_Locations[i].value, 1, &numbers.x);
            continue;
        }
        Texture* texture = TextureOf(paint, property, value);
        // `DeviceHandle` binds the texture to the active unit, and may upload it there, so the
        // unit is chosen first. The handle itself is not needed.
        glActiveTexture(GL_TEXTURE0 + unit);
        texture->DeviceHandle();
        // Only textures use up units: a texture, a float and a texture take units 0 and 1.
        glUniform1i(m_Locations[i].value, unit++);
        const Vec2 size = texture->Size();
        // A texture of 256 by 128 gives (1/256, 1/128, 256, 128).
        glUniform4f(m_Locations[i].texelSize, 1.f / size.x, 1.f / size.y, size.x, size.y);
    }
}

void ShaderPass::BindLighting(const Lighting& lighting) const {
    glUniform3fv(m_LightDirection, 1, &lighting.direction.x);
    glUniform3fv(m_LightColor, 1, &lighting.color.x);
    glUniform3fv(m_SkyColor, 1, &lighting.sky.x);
    glUniform3fv(m_GroundColor, 1, &lighting.ground.x);
    // A pass that never samples the shadow map skips the rest, which serves only that lookup.
    if (m_ShadowMap < 0) return;
    glUniform1i(m_ShadowMap, SHADOW_MAP_UNIT);
    glUniformMatrix4fv(m_WorldToShadow, 1, GL_FALSE, &lighting.worldToShadow[0].x);
    glUniform1f(m_ShadowTexel, lighting.shadowTexel);
    glActiveTexture(GL_TEXTURE0 + SHADOW_MAP_UNIT);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap ? lighting.shadowMap->DeviceHandle() : 0);
}

}  // namespace Engine
