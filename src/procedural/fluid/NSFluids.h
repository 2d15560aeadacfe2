#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/ComputeShader.h"
#include "engine/render/Material.h"

namespace Kestrune::NavierStokesFluids {

/// An incompressible 2D fluid on the GPU, by the stable-fluids method, that carries a dye. The dye shows as the main
/// texture of the object's mesh renderer or, on a camera, in place of its picture.
///
/// It steps only in `ManualUpdate`. Positions run from -0.5 to 0.5 across the tank, and velocities are in tanks a
/// second.
class NSFluids final : public Engine::Component, public Engine::ImageEffect {
public:
    using Buffer = std::unique_ptr<Engine::RenderTexture>;

    /// The kernels of the compute shader, in its order.
    enum Kernels { Advect, Force, PSetup, PFinish, Jacobi1, Jacobi2 };

    /// Velocity and pressure buffers. Between steps, `V1` is the velocity and `V3` what it was before the projection.
    struct VFB {
        Buffer V1, V2, V3, P1, P2;
    };

    static void Describe(Engine::Fields<NSFluids>& fields);

    /// The dye, premultiplied; another texture after each step. False before `Init`.
    Engine::Ref<Engine::RenderTexture> ColorRT() const { return m_ColorRT1.get(); }
    const VFB& Buffers() const { return m_VFB; }
    /// Work groups of 8 by 8 cells.
    int ThreadCountX() const;
    int ThreadCountY() const { return ThreadCountX(); }
    /// Of the velocity and pressure buffers: the resolution raised to whole work groups.
    int ResolutionX() const;
    int ResolutionY() const { return ResolutionX(); }

    /// A cleared buffer that kernels can write. A width of 0 is `ResolutionX`; a height of 0 is `ResolutionY`.
    Buffer AllocateBuffer(int componentCount, int width = 0, int height = 0) const;
    static void DiscardBuffer(Buffer& texture) { texture.reset(); }

    /// Runs at start.
    void Init();
    /// Releases the buffers and the dye material. Steps do nothing until the next `Init`.
    void Clear();
    void Reset();

    /// The next step adds dye and force there.
    void InjectDyeAt(Engine::Vec2 position);
    /// Advances by the time of this frame. In a frame of no time the fields stay as they are.
    void ManualUpdate();

    void OnRenderImage(Engine::RenderTexture& source, Engine::RenderTexture& destination) override;

private:
    struct Binding {
        Engine::PropertyId name;
        const Buffer& buffer;
    };

    void OnStart() override { Init(); }
    void OnDestroy() override { Clear(); }

    int Resolution() const;
    void Run(Kernels kernel, std::initializer_list<Binding> bindings);
    /// Returns the force of this step.
    Engine::Vec2 SmoothInput(float deltaTime);
    void Diffuse(float deltaTime);
    void AddForce(Engine::Vec2 force, float deltaTime);
    void Project();
    void CarryDye(float deltaTime);
    void ShowDye() const;

    int m_Resolution = 512;  ///< At least 8.
    int m_JacobiIterations = 20;
    float m_Viscosity = 1e-6f;
    float m_Force = 300.f;
    float m_RotationSpeed = 45.f;  ///< Degrees a second by which the force's direction turns.
    float m_Exponent = 200.f;      ///< The greater, the smaller the splat of force and dye.
    Engine::Color m_DyeColor = Engine::Color::Red();
    Engine::Ref<Engine::Texture> m_ObstacleTexture;  ///< Solid where it is opaque and bright.
    Engine::Ref<Engine::ComputeShader> m_ComputeShader;
    Engine::Ref<Engine::Shader> m_Shader;

    Engine::Vec2 m_NextInput;
    bool m_AddFluid = false;
    Engine::Vec2 m_Direction{1.f, 0.f};
    float m_CurrentForce = 0.f;
    float m_DxSquared = 0.f;  ///< Falls to 0 without input, which makes the fluid thick and so brings it to rest.
    std::unique_ptr<Engine::ComputeShader> m_ComputeShaderSheet;
    std::unique_ptr<Engine::Material> m_ShaderSheet;
    VFB m_VFB;
    Buffer m_ColorRT1, m_ColorRT2;
};

}  // namespace Kestrune::NavierStokesFluids
