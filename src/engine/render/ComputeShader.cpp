#include "engine/render/ComputeShader.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "engine/render/GlProgram.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShaderText.h"

namespace Engine {

class ComputeShader::Kernel {
public:
    Kernel(std::string fileName, std::string code) : m_FileName(std::move(fileName)), m_Code(std::move(code)) {}

    /// False when it does not compile.
    bool Bind(const PropertyBlock& values, const PropertyBlock& textures) {
        // A filled optional means that compiling was tried, not that it worked. A failed program
        // stays in it, so later calls stop at the next line instead of compiling again.
        if (!m_Program) Compile();
        if (!*m_Program) return false;
        glUseProgram(m_Program->Handle());
        for (const Uniform& uniform : m_Uniforms) {
            // Smaller types take the leading components: a vec2 gets x and y. Samplers and images
            // ignore this value.
            const Vec4 value = values.GetVector(uniform.id);
            switch (uniform.type) {
                case GL_FLOAT: glUniform1fv(uniform.location, 1, &value.x); break;
                case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &value.x); break;
                case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &value.x); break;
                case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &value.x); break;
                case GL_SAMPLER_2D: BindSampler(uniform, textures.GetTexture(uniform.id).Get()); break;
                case GL_IMAGE_2D: BindImage(uniform, textures.GetTexture(uniform.id).As<RenderTexture>().Get()); break;
                // Other types, such as integers and matrices, are not set here.
                default: break;
            }
        }
        return true;
    }

private:
    struct Uniform {
        PropertyId id;
        GLenum type;
        GLint location;
        // The texture unit of a sampler or the binding of an image. Plain values do not use it.
        GLint unit = 0;
    };

    void Compile() {
        const std::initializer_list<GlProgram::Stage> stages{{GL_COMPUTE_SHADER, m_Code}};
        const GLuint program = m_Program.emplace(m_FileName, stages).Handle();
        GLint count = 0, samplers = 0;
        // A failed program has the handle 0. The count then stays 0 and no uniforms are listed.
        if (program) glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
        for (GLint i = 0; i < count; ++i) {
            char name[128];
            GLint size;
            GLenum type;
            glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
            Uniform uniform{name, type, m_Program->Uniform(name)};
            // GLSL ES fixes an image's unit by the `binding` in its layout, so it is asked for
            // here, not assigned as for samplers.
            if (type == GL_IMAGE_2D) glGetUniformiv(program, uniform.location, &uniform.unit);
            // Unit 0 stays free for bringing images up to date.
            if (type == GL_SAMPLER_2D) glProgramUniform1i(program, uniform.location, uniform.unit = ++samplers);
            m_Uniforms.push_back(uniform);
        }
    }

    static void BindSampler(const Uniform& uniform, Texture* texture) {
        // The handle itself is not needed below. Asking for it binds the texture to the active
        // unit, so the unit has to be chosen first.
        glActiveTexture(GL_TEXTURE0 + uniform.unit);
        (texture ? *texture : Texture::Clear()).DeviceHandle();
    }

    void BindImage(const Uniform& uniform, RenderTexture* texture) const {
        if (!texture)
            throw InvalidOperationError(
                fmt::format("{}: \"{}\" needs a render texture.", m_FileName, uniform.id.Name()));
        glActiveTexture(GL_TEXTURE0);
        glBindImageTexture(uniform.unit, texture->DeviceHandle(), 0, GL_FALSE, 0, GL_READ_WRITE,
                           texture->DeviceFormat());
        // The image is bound for reading and writing, so it counts as changed even if the kernel
        // only reads it.
        texture->MarkChanged();
    }

    std::string m_FileName;
    std::string m_Code;
    std::optional<GlProgram> m_Program;
    std::vector<Uniform> m_Uniforms;
};

ComputeShader::ComputeShader(const AssetFile& file) {
    std::vector<std::string> sections(1);
    const auto onPragma = [&](std::span<const std::string> words) {
        // The name after "kernel" is not kept: kernels are known by their position alone.
        if (words[0] != "kernel") throw FormatError(fmt::format("Unknown pragma \"{}\".", words[0]));
        sections.emplace_back();
    };
    ReadShaderText(file.Read(), onPragma, [&](std::string_view code) { sections.back() += code; });
    for (const std::string& code : std::span(sections).subspan(1)) {
        m_Kernels.push_back(std::make_shared<Kernel>(file.name, sections.front() + code));
    }
    m_Textures.resize(m_Kernels.size());
}

std::unique_ptr<ComputeShader> ComputeShader::Clone() const {
    // `std::make_unique` cannot reach the private constructor.
    std::unique_ptr<ComputeShader> copy(new ComputeShader);
    copy->SetName(Name());
    copy->m_Kernels = m_Kernels;
    copy->m_Textures = m_Textures;
    copy->m_Values = m_Values;
    return copy;
}

void ComputeShader::CheckKernel(int kernel) const {
    if (kernel < 0 || kernel >= KernelCount())
        throw OutOfRangeError(fmt::format("{} has no kernel {}.", Name(), kernel));
}

void ComputeShader::SetTexture(int kernel, PropertyId id, Ref<Texture> texture) {
    CheckKernel(kernel);
    m_Textures[kernel].SetTexture(id, texture);
}

void ComputeShader::Dispatch(int kernel, int groupsX, int groupsY, int groupsZ) {
    CheckKernel(kernel);
    // A group count below 1 returns before `Bind`, so it does not even compile the kernel.
    if (std::min({groupsX, groupsY, groupsZ}) < 1 || !m_Kernels[kernel]->Bind(m_Values, m_Textures[kernel])) return;
    glDispatchCompute(groupsX, groupsY, groupsZ);
    // Image writes are not ordered against later commands by themselves. These bits make them
    // visible to sampling, image access, framebuffers and texture copies.
    glMemoryBarrier(GL_TEXTURE_FETCH_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT |
                    GL_TEXTURE_UPDATE_BARRIER_BIT);
}

}  // namespace Engine
