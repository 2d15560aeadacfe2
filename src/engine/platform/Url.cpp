/*
 * Turns a file name into an escaped file address, passes the address to the system unless the run
 * is headless, and then announces it.
 */
#include "engine/platform/Url.h"

#include <SDL.h>
#include <fmt/format.h>

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Engine::Url {

Event<const std::string&> OnOpened;

void Open(std::string_view url) {
    std::string address(url);
    // Any colon counts as a scheme, so such an address goes on unchanged.
    if (url.find(':') == std::string_view::npos) {
        const auto file = std::filesystem::absolute(Files::Inside(Application::AssetFolder(), url));
        // Slashes are kept as separators, while a space becomes %20.
        address = "file://" + Escape(file.string(), "/");
    }
    if (!Application::IsHeadless() && SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning(fmt::format("Cannot open {}: {}", address, SDL_GetError()));
    }
    // Raised after a failure too.
    OnOpened.Raise(address);
}

std::string Escape(std::string_view text, std::string_view keep) {
    constexpr std::string_view UNRESERVED = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (UNRESERVED.find(byte) != std::string_view::npos || keep.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // Without the cast, a byte above 0x7F could be negative and print a minus sign.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

}  // namespace Engine::Url
