#pragma once

#include <initializer_list>
#include <string>

#include "engine/render/Gl.h"

namespace Engine {

/// A linked GL program; false when it failed to compile or link.
class GlProgram {
public:
    struct Stage {
        GLenum type;
        std::string code;  ///< Without the version and the default precisions.
    };

    /// A failure is logged with `fileName`.
    GlProgram(const std::string& fileName, std::initializer_list<Stage> stages);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    explicit operator bool() const { return m_Handle != 0; }
    GLuint Handle() const { return m_Handle; }
    /// -1, which GL ignores, for a uniform that the program does not use.
    GLint Uniform(const std::string& name) const { return glGetUniformLocation(m_Handle, name.c_str()); }

private:
    GLuint m_Handle = 0;
};

}  // namespace Engine
