// One layer of a 2D screen, drawn as plainly as it can be: each frame clears the window, blends one textured quad over
// all of it and shows it. Given a number of frames on standard input, it draws them and answers with the processor
// seconds, of all its threads, that each took. It is not a .cpp file, which would become part of the benchmark.
#include <cstdio>
#include <ctime>
#include <vector>

#include <GLES3/gl31.h>
#include <SDL.h>

namespace {

constexpr int WIDTH = 540, HEIGHT = 960, TEXTURE_SIDE = 512, WARM_UP_FRAMES = 30;

const char* const VERTEX = R"(#version 300 es
out vec2 v_Uv;
void main() {
    v_Uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(v_Uv * 2.0 - 1.0, 0.0, 1.0);
})";

const char* const FRAGMENT = R"(#version 300 es
precision mediump float;
uniform sampler2D u_Texture;
in vec2 v_Uv;
out vec4 o_Color;
void main() { o_Color = texture(u_Texture, v_Uv); })";

GLuint Compile(GLenum stage, const char* code) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &code, nullptr);
    glCompileShader(shader);
    return shader;
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return 1;

    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT));
    glLinkProgram(program);
    glUseProgram(program);

    std::vector<unsigned char> pixels(TEXTURE_SIDE * TEXTURE_SIDE * 4);
    for (int i = 0; i < TEXTURE_SIDE * TEXTURE_SIDE; ++i) {
        const int x = i % TEXTURE_SIDE, y = i / TEXTURE_SIDE;
        pixels[i * 4 + 0] = static_cast<unsigned char>(x / 2);
        pixels[i * 4 + 1] = static_cast<unsigned char>(y / 2);
        pixels[i * 4 + 2] = 200;
        pixels[i * 4 + 3] = static_cast<unsigned char>(64 + (x + y) / 8);
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, TEXTURE_SIDE, TEXTURE_SIDE, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.1f, 0.1f, 0.3f, 1.f);

    const auto frame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(window);
    };
    for (int i = 0; i < WARM_UP_FRAMES; ++i) frame();
    glFinish();

    for (int frames = 0; std::scanf("%d", &frames) == 1 && frames > 0;) {
        const double start = ProcessorSeconds();
        for (int i = 0; i < frames; ++i) frame();
        glFinish();
        std::printf("%.9f\n", (ProcessorSeconds() - start) / frames);
        std::fflush(stdout);
    }
    SDL_Quit();
}
