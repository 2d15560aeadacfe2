#include "engine/platform/Window.h"

#include <cstdlib>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>

#include "engine/core/Errors.h"
#include "engine/platform/DeviceEvents.h"
#include "engine/platform/Screen.h"

namespace Engine::Window {

namespace {

SDL_Window* s_Window = nullptr;
SDL_GLContext s_Context = nullptr;
bool s_Drawn = false;
bool s_PictureLost = true;

bool LosesPicture(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return false;
    switch (event.window.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

[[noreturn]] void Fail(std::string_view what) {
    const Error error(fmt::format("{} ({})", what, SDL_GetError()));
    Close();
    throw error;
}

void StartVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
}

/// The graphics driver keeps some memory in its globals for good. Unloading it at the end would turn that into leaks in
/// the eyes of a leak checker, and hide ours among them.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// On the processor, the graphics driver compiles a program for each new way of drawing, the first time it is used,
/// and most of a start goes into optimizing those programs. Ours are short and cover few pixels, so unoptimized ones
/// draw a frame about as fast and let the first frame come sooner. A setting of the user's own is kept.
void PreferQuickShaderCompiles() {
    setenv("GALLIVM_PERF", "nopt", 0);
}

void Create(const std::string& title, Vec2i size, Uint32 flags) {
    PreferQuickShaderCompiles();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // No depth: a frame that needs it is drawn on a texture first. Without it, a driver that draws on the processor
    // may skip what an opaque draw hides.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    s_Window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                flags | SDL_WINDOW_OPENGL);
    if (s_Window) s_Context = SDL_GL_CreateContext(s_Window);
    if (!s_Context) Fail("OpenGL ES 3.1 is not available");
    KeepDriverLoaded();
}

Vec2i PortraitFittedToDisplay() {
    SDL_Rect display{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &display);
    const int unit = std::max(std::min(display.h * 9 / 10 / 16, display.w / 9), 10);
    return {9 * unit, 16 * unit};
}

}  // namespace

void Open(const std::string& title, std::optional<Vec2i> size) {
    const char* chosenDriver = std::getenv("SDL_VIDEODRIVER");
    // Left to itself, SDL falls back on a driver that shows nothing, after complaints from those it tried.
    if (!chosenDriver && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        throw Error("There is no display; --headless runs without one");
    }
    if (!chosenDriver && !std::getenv("WAYLAND_DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    StartVideo();
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!chosenDriver && (driver == "offscreen" || driver == "dummy")) {
        Close();
        throw Error("The display cannot be reached; --headless runs without one");
    }
    Create(title, size ? *size : PortraitFittedToDisplay(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GL_SetSwapInterval(1);

    Vec2i pixels;
    SDL_GL_GetDrawableSize(s_Window, &pixels.x, &pixels.y);
    Screen::Set(pixels, {});
    float dpi = 0.f;
    SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(s_Window), &dpi, nullptr, nullptr);
    Screen::SetDpi(dpi);
}

void Close() {
    if (s_Context) SDL_GL_DeleteContext(std::exchange(s_Context, nullptr));
    if (s_Window) SDL_DestroyWindow(std::exchange(s_Window, nullptr));
    SDL_Quit();
}

void EnsureContext() {
    if (s_Context) return;
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    StartVideo();
    Create({}, Vec2i(16), SDL_WINDOW_HIDDEN);
}

bool HasContext() {
    return s_Context != nullptr;
}

Vec2i PixelSize() {
    Vec2i pixels;
    if (s_Window) SDL_GL_GetDrawableSize(s_Window, &pixels.x, &pixels.y);
    return pixels;
}

void SetIcon(Vec2i size, std::span<const Color32> pixels) {
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, 32,
                                                           size.x * 4, SDL_PIXELFORMAT_RGBA32);
    if (s_Window && icon) SDL_SetWindowIcon(s_Window, icon);
    SDL_FreeSurface(icon);
}

void PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        s_PictureLost |= LosesPicture(event);
        InjectDeviceEvent(event, *s_Window);
    }
}

void MarkDrawn() {
    s_Drawn = true;
}

void Present() {
    if (!std::exchange(s_Drawn, false)) return;
    SDL_GL_SwapWindow(s_Window);
    s_PictureLost = false;
}

bool PictureLost() {
    return s_PictureLost;
}

double RefreshInterval() {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(s_Window), &mode);
    return 1.0 / (mode.refresh_rate >= 30 ? mode.refresh_rate : 60);
}

std::string SystemLanguage() {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string language = locales && locales->language ? locales->language : "";
    SDL_free(locales);
    return language.size() == 2 ? language : "en";
}

}  // namespace Engine::Window
