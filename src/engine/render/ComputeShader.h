#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

/// A ".compute" file of GLSL ES 3.10 kernels, with the values to run them with. Kernels compile when first dispatched.
///
///     layout(local_size_x = 8, local_size_y = 8) in;   // what precedes the first kernel is shared
///     uniform float Gain;
///
///     #pragma kernel Amplify
///     uniform sampler2D Source;
///     layout(binding = 0, rgba16f) writeonly uniform image2D Result;
///     void main() { ... }
///
/// Uniforms are set by name: floats and vectors for all kernels, textures for one. A sampler without a texture reads
/// transparent black.
class ComputeShader final : public Asset {
public:
    /// Raises `FormatError` for a bad pragma.
    explicit ComputeShader(const AssetFile& file);

    /// A copy with values of its own, which shares the compiled kernels.
    std::unique_ptr<ComputeShader> Clone() const;

    /// Kernels count from 0 in the order of the file.
    int KernelCount() const { return static_cast<int>(m_Kernels.size()); }

    void SetFloat(PropertyId id, float value) { m_Values.SetFloat(id, value); }
    void SetVector(PropertyId id, Vec4 value) { m_Values.SetVector(id, value); }
    /// Raises `OutOfRangeError` for an unknown kernel.
    void SetTexture(int kernel, PropertyId id, Ref<Texture> texture);

    /// Runs that many work groups. Whatever is dispatched, drawn or read afterwards sees the result. Raises
    /// `InvalidOperationError` when an image of the kernel has no `RenderTexture`. A kernel that does not compile is
    /// logged once, with the file's name, and does nothing.
    void Dispatch(int kernel, int groupsX, int groupsY = 1, int groupsZ = 1);

private:
    class Kernel;

    ComputeShader() = default;
    void CheckKernel(int kernel) const;

    std::vector<std::shared_ptr<Kernel>> m_Kernels;
    std::vector<PropertyBlock> m_Textures;  ///< For each kernel.
    PropertyBlock m_Values;
};

}  // namespace Engine
