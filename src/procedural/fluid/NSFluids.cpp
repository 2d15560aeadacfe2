/*
 * Runs the fluid as a chain of compute passes, each reading one buffer and writing another. In
 * ManualUpdate the velocity goes from V1 by advection to V2, is diffused there, gets the force on
 * its way to V3 and returns to V1 free of divergence; then the dye moves along it. Every pass
 * counts on the buffer the one before it left, so the order is fixed. Init must have run, and
 * m_ColorRT1 doubles as the sign that the buffers exist.
 */
#include "procedural/fluid/NSFluids.h"

#include "engine/core/Time.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/VectorExtensions.h"

namespace Kestrune::NavierStokesFluids {

using namespace Engine;

namespace {

// Has to agree with the group size of the kernels, since Run dispatches one group for every 8
// cells along an axis.
constexpr int GROUP_SIZE = 8;
constexpr int DIFFUSION_ITERATIONS = 20;
/// A fluid this thin no longer diffuses. The bound keeps a viscosity of 0 from dividing by it.
constexpr float MAX_DIFFUSION_ALPHA = 1e7f;
/// Where the splat is put when there is no input.
constexpr float FAR_AWAY = 10000000.f;

constexpr int CARRY_PASS = 0;
constexpr int DISPLAY_PASS = 1;

}  // namespace

void NSFluids::Describe(Fields<NSFluids>& fields) {
    fields.Add("m_Resolution", &NSFluids::m_Resolution);
    fields.Add("m_JacobiIterations", &NSFluids::m_JacobiIterations);
    fields.Add("m_Viscosity", &NSFluids::m_Viscosity);
    fields.Add("m_Force", &NSFluids::m_Force);
    fields.Add("m_RotationSpeed", &NSFluids::m_RotationSpeed);
    fields.Add("m_Exponent", &NSFluids::m_Exponent);
    fields.Add("m_DyeColor", &NSFluids::m_DyeColor);
    fields.Add("m_ObstacleTexture", &NSFluids::m_ObstacleTexture);
    fields.Add("m_ComputeShader", &NSFluids::m_ComputeShader);
    fields.Add("m_Shader", &NSFluids::m_Shader);
}

int NSFluids::Resolution() const {
    return std::max(m_Resolution, GROUP_SIZE);
}

int NSFluids::ThreadCountX() const {
    // Rounds up: a resolution of 500 needs 507 / 8 = 63 groups, so ResolutionX is 504.
    return (Resolution() + GROUP_SIZE - 1) / GROUP_SIZE;
}

int NSFluids::ResolutionX() const {
    return ThreadCountX() * GROUP_SIZE;
}

NSFluids::Buffer NSFluids::AllocateBuffer(int componentCount, int width, int height) const {
    return std::make_unique<RenderTexture>(
        Vec2i(width == 0 ? ResolutionX() : width, height == 0 ? ResolutionY() : height),
        componentCount == 1 ? TextureFormat::RFloat : TextureFormat::RgbaHalf);
}

void NSFluids::Init() {
    Texture& obstacles = m_ObstacleTexture ? *m_ObstacleTexture : Texture::Clear();
    // A copy, so that the values and textures set here stay with this fluid.
    m_ComputeShaderSheet = m_ComputeShader->Clone();
    // Textures are bound kernel by kernel, so the loop relies on Advect being the first enumerator
    // and Jacobi2 the last.
    for (int kernel = Advect; kernel <= Jacobi2; ++kernel)
        m_ComputeShaderSheet->SetTexture(kernel, "Obstacles", obstacles);
    m_ShaderSheet = std::make_unique<Material>(*m_Shader);
    m_ShaderSheet->SetTexture("_Obstacles", obstacles);

    m_VFB = {AllocateBuffer(2), AllocateBuffer(2), AllocateBuffer(2), AllocateBuffer(1), AllocateBuffer(1)};
    m_ColorRT1 = AllocateBuffer(4, Resolution(), Resolution());
    m_ColorRT2 = AllocateBuffer(4, Resolution(), Resolution());
    ShowDye();
}

void NSFluids::Clear() {
    m_ShaderSheet.reset();
    for (Buffer* buffer : {&m_VFB.V1, &m_VFB.V2, &m_VFB.V3, &m_VFB.P1, &m_VFB.P2, &m_ColorRT1, &m_ColorRT2})
        DiscardBuffer(*buffer);
}

void NSFluids::Reset() {
    Clear();
    Init();
}

void NSFluids::InjectDyeAt(Vec2 position) {
    // One coordinate that is infinite or not a number spoils the sum, so a single test covers
    // both.
    if (!std::isfinite(position.x + position.y)) return;
    m_AddFluid = true;
    m_NextInput = position;
}

void NSFluids::ManualUpdate() {
    const float deltaTime = Time::DeltaTime();
    if (m_ColorRT1 && deltaTime > 0.f) {
        m_ComputeShaderSheet->SetFloat("Time", static_cast<float>(Time::Now()));
        m_ComputeShaderSheet->SetFloat("DeltaTime", deltaTime);
        const Vec2 force = SmoothInput(deltaTime);
        Run(Advect, {{"U_in", m_VFB.V1}, {"W_out", m_VFB.V2}});
        Diffuse(deltaTime);
        AddForce(force, deltaTime);
        Project();
        CarryDye(deltaTime);
    }
    // Cleared even when no step ran, so input given in a frame of no time is dropped.
    m_AddFluid = false;
}

void NSFluids::Run(Kernels kernel, std::initializer_list<Binding> bindings) {
    // Bindings stay on the kernel between calls. The second Jacobi call of each pair relies on
    // this and leaves out its B input.
    for (const Binding& binding : bindings) m_ComputeShaderSheet->SetTexture(kernel, binding.name, *binding.buffer);
    m_ComputeShaderSheet->Dispatch(kernel, ThreadCountX(), ThreadCountY());
}

Vec2 NSFluids::SmoothInput(float deltaTime) {
    if (!m_AddFluid) {
        m_CurrentForce = 0.f;
        m_DxSquared = Lerp(m_DxSquared, 0.f, std::pow(0.4f, deltaTime));
        return {};
    }
    const float blend = std::pow(0.1f, deltaTime), dx = 1.f / ResolutionX();
    m_CurrentForce = Lerp(m_CurrentForce, m_Force, blend);
    m_DxSquared = Lerp(m_DxSquared, dx * dx, blend);
    // The position is added to the turning direction, which tilts the push away from the tank's
    // centre. At (0.25, 0) with direction (1, 0) and full force 300 the result is (375, 0).
    return m_CurrentForce * (m_NextInput + m_Direction);
}

void NSFluids::Diffuse(float deltaTime) {
    const float spread = deltaTime * m_Viscosity;
    // Compares before dividing, so a spread of 0 takes the bound. With a squared cell size of
    // 3.8e-6, viscosity 1e-6 and 0.016 s, alpha is about 238.
    const float alpha = spread * MAX_DIFFUSION_ALPHA > m_DxSquared ? m_DxSquared / spread : MAX_DIFFUSION_ALPHA;
    m_ComputeShaderSheet->SetFloat("Alpha", alpha);
    m_ComputeShaderSheet->SetFloat("Beta", alpha + 4.f);
    // The solver needs the advected velocity unchanged as its right-hand side while V2 is
    // overwritten. V1 is free by now.
    Graphics::Blit(*m_VFB.V2, *m_VFB.V1);
    // Passes come in pairs from V2 to V3 and back, so the result ends in V2 after 40 passes.
    for (int i = 0; i < DIFFUSION_ITERATIONS; ++i) {
        Run(Jacobi2, {{"B2_in", m_VFB.V1}, {"X2_in", m_VFB.V2}, {"X2_out", m_VFB.V3}});
        Run(Jacobi2, {{"X2_in", m_VFB.V3}, {"X2_out", m_VFB.V2}});
    }
}

void NSFluids::AddForce(Vec2 force, float deltaTime) {
    m_ComputeShaderSheet->SetVector("ForceOrigin", {m_NextInput, 0.f, 0.f});
    m_ComputeShaderSheet->SetFloat("ForceExponent", m_Exponent);
    m_ComputeShaderSheet->SetVector("ForceVector", {force, 0.f, 0.f});
    // Needed without input too, since it carries the velocity from V2 to V3, where Project reads
    // it.
    Run(Force, {{"W_in", m_VFB.V2}, {"W_out", m_VFB.V3}});
    m_Direction = VectorExtensions::Rotate(m_Direction, m_RotationSpeed * deltaTime);
}

void NSFluids::Project() {
    // V2 can take the divergence because the velocity has moved on to V3.
    Run(PSetup, {{"W_in", m_VFB.V3}, {"DivW_out", m_VFB.V2}, {"P_out", m_VFB.P1}});
    // Diffuse left its own Alpha and Beta on the same sheet.
    m_ComputeShaderSheet->SetFloat("Alpha", -m_DxSquared);
    m_ComputeShaderSheet->SetFloat("Beta", 4.f);
    // The pressure ends in P1 for any count; with 0 iterations PFinish gets what PSetup wrote
    // there.
    for (int i = 0; i < m_JacobiIterations; ++i) {
        Run(Jacobi1, {{"B1_in", m_VFB.V2}, {"X1_in", m_VFB.P1}, {"X1_out", m_VFB.P2}});
        Run(Jacobi1, {{"X1_in", m_VFB.P2}, {"X1_out", m_VFB.P1}});
    }
    Run(PFinish, {{"W_in", m_VFB.V3}, {"P_in", m_VFB.P1}, {"U_out", m_VFB.V1}});
}

void NSFluids::CarryDye(float deltaTime) {
    // Reads m_AddFluid, so it must run before ManualUpdate clears it.
    m_ShaderSheet->SetVector("_ForceOrigin", {m_NextInput + (m_AddFluid ? 0.f : FAR_AWAY), 0.f, 0.f});
    m_ShaderSheet->SetFloat("_ForceExponent", m_Exponent);
    m_ShaderSheet->SetFloat("_DeltaTime", deltaTime);
    m_ShaderSheet->SetTexture("_VelocityField", *m_VFB.V1);
    m_ShaderSheet->SetColor("_DyeColor", m_DyeColor);
    Graphics::Blit(*m_ColorRT1, *m_ColorRT2, *m_ShaderSheet, CARRY_PASS);
    // The pass cannot write the texture it reads. After the swap m_ColorRT1 is the newest dye
    // again, and as that is another texture, ShowDye has to hand it out anew.
    std::swap(m_ColorRT1, m_ColorRT2);
    ShowDye();
}

void NSFluids::ShowDye() const {
    const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
    if (renderer && renderer->SharedMaterial()) renderer->SharedMaterial()->SetMainTexture(ColorRT());
}

void NSFluids::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
    m_ColorRT1 ? Graphics::Blit(*m_ColorRT1, destination, *m_ShaderSheet, DISPLAY_PASS)
               : Graphics::Blit(source, destination);
}

}  // namespace Kestrune::NavierStokesFluids
