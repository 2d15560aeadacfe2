#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

class ShaderPass;

enum class PropertyType { Float, Vector, Color, Texture };

struct ShaderProperty {
    PropertyId id;
    PropertyType type;
    Vec4 defaultValue;  ///< A texture defaults to white.

    const std::string& Name() const { return id.Name(); }
};

/// A ".shader" file: GLSL ES 3.10 with a few pragmas. It is compiled when first drawn with. A pass that does not
/// compile is logged once, with the file's name and the compiler's complaint, and drawing with it ends the program
/// after that frame with a failure, as a damaged file does.
///
///     #pragma property texture _MainTex
///     #pragma property color _Color 1 1 1 1
///     #pragma property float _Softness 0.1
///     #pragma fragment
///     void main() { o_Color = texture(_MainTex, v_Uv) * v_Color * _Color; }
///
/// - `property float|vector|color|texture NAME defaults...` lists a property and declares its uniform. A texture also
///   gets `vec4 NAME_TexelSize`: 1 / width, 1 / height, width, height.
/// - In a file of several passes, `pass` starts each, from the state and code that stand before the first. Renderers
/// draw
///   the first pass; a blit may choose.
/// - `blend alpha|premultiplied|additive|off` (alpha), `depth test|write|off` (test) and `cull off|back` (off) set the
///   pass's state. What writes depth is opaque, and is drawn before everything else.
/// - `opaque-where NAMES...` says that the fragment is opaque wherever the vertex colour and all of these colour and
///   texture properties are, each texture sampled at `v_Uv`, and that it is the vertex colour where they are all
///   white. Triangles drawn where that holds replace what is behind them without blending, the same pixels at less
///   cost; a quad so over a whole view hides what the view drew before it, and a plain one clears the view to its
///   colour instead of being drawn (see `PaintOpacity`).
/// - `vertex` and `fragment` start a stage; code before them is shared. Without a vertex stage, the fragment stage gets
///   `v_Uv`, `v_Color`, `v_Extra` (see `Vertex`) and the world position `v_World`. It writes `o_Color`.
/// - A vertex stage reads `a_Position`, `a_Uv`, `a_Color`, `a_Extra`, `a_Normal` and `a_Tangent`. Unless it reads one
///   of the last two, its geometry may be batched: `a_Position` is then in the world and `u_Model` the identity.
/// - Both stages have `u_Model`, `u_ViewProjection`, `u_CameraPosition` and `u_Time`; shaders/lit.shader shows what
/// they
///   know of the light.
class Shader final : public Asset {
public:
    /// Raises `FormatError` for a bad pragma.
    explicit Shader(const AssetFile& file);
    ~Shader() override;

    /// In the order of the file.
    const std::vector<ShaderProperty>& Properties() const { return m_Properties; }
    /// Null when the shader does not list it.
    const ShaderProperty* FindProperty(PropertyId id) const;

    int PassCount() const { return static_cast<int>(m_Passes.size()); }
    /// Raises `OutOfRangeError`.
    ShaderPass& Pass(int index) const;
    /// Compiles every pass. One that fails is logged once, with the file's name. Asking ends nothing: a caller that
    /// draws only what is supported may go on without the shader.
    bool IsSupported() const;

private:
    std::vector<ShaderProperty> m_Properties;
    std::vector<std::unique_ptr<ShaderPass>> m_Passes;
};

}  // namespace Engine
