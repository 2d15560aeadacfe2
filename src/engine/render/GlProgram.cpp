/*
 * Compiles the stages one by one, attaches them to a program and links it. The first failure ends
 * the work, is logged with one line of GL's log and leaves the handle 0.
 */
#include "engine/render/GlProgram.h"

#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Engine {

namespace {

// GLSL wants `#version` before all else, so this goes in front of each stage's code.
constexpr const char* PREAMBLE = R"(#version 310 es
precision highp float;
precision highp int;
precision highp sampler2D;
precision highp sampler2DShadow;
precision highp image2D;
)";

/// The first line of a shader's or a program's log.
std::string FirstComplaint(GLuint object, decltype(glGetShaderInfoLog)* getLog) {
    char text[1024] = "";
    getLog(object, sizeof text, nullptr, text);
    const std::string_view log = text;
    return std::string(log.substr(0, log.find('\n')));
}

}  // namespace

GlProgram::GlProgram(const std::string& fileName, std::initializer_list<Stage> stages) {
    Window::EnsureContext();
    m_Handle = glCreateProgram();
    std::string complaint;
    GLint succeeded = GL_TRUE;
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.type);
        const char* parts[] = {PREAMBLE, stage.code.c_str()};
        glShaderSource(shader, 2, parts, nullptr);
        glCompileShader(shader);
        glGetShaderiv(shader, GL_COMPILE_STATUS, &succeeded);
        if (!succeeded) complaint = FirstComplaint(shader, glGetShaderInfoLog);
        glAttachShader(m_Handle, shader);
        // GL keeps a deleted shader while it is attached, so the program now owns it.
        glDeleteShader(shader);
        if (!succeeded) break;
    }
    if (succeeded) {
        glLinkProgram(m_Handle);
        glGetProgramiv(m_Handle, GL_LINK_STATUS, &succeeded);
        if (!succeeded) complaint = FirstComplaint(m_Handle, glGetProgramInfoLog);
    }
    if (!succeeded) {
        Log::Error(fmt::format("{} does not compile: {}", fileName, complaint));
        // With the handle at 0, the object tests false and the destructor's delete does nothing,
        // as GL ignores program 0.
        glDeleteProgram(std::exchange(m_Handle, 0));
    }
}

GlProgram::~GlProgram() {
    // Without a context there is nothing to call GL on.
    if (Window::HasContext()) glDeleteProgram(m_Handle);
}

}  // namespace Engine
