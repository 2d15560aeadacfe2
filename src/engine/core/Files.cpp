#include "engine/core/Files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Leaves the reason in errno when it fails.
bool WriteAndSync(const fs::path& file, std::string_view bytes) {
    File stream(std::fopen(file.c_str(), "wbe"), std::fclose);
    return stream && (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), stream.get()) == bytes.size()) &&
           std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0 && std::fclose(stream.release()) == 0;
}

std::set<fs::path> s_Failing;

bool Succeeded(const fs::path& file) {
    s_Failing.erase(file);
    return true;
}

bool Failed(const fs::path& file, const std::string& reason) {
    if (s_Failing.insert(file).second) Log::Error(fmt::format("Cannot write {}: {}", file.string(), reason));
    return false;
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    const File stream(std::fopen(file.c_str(), "rbe"), std::fclose);
    if (!stream) return std::nullopt;
    std::string bytes;
    char buffer[16384];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, stream.get())) bytes.append(buffer, count);
    if (std::ferror(stream.get())) return std::nullopt;
    return bytes;
}

bool Write(const fs::path& file, std::string_view bytes) {
    // The process id keeps two programs on one folder out of each other's temporary file.
    const fs::path temporary = file.parent_path() / fmt::format(".{}.{}.tmp", file.filename().string(), getpid());
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (!error && WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), file.c_str()) == 0) {
        return Succeeded(file);
    }
    const std::string reason = error ? error.message() : std::strerror(errno);
    fs::remove(temporary, error);
    return Failed(file, reason);
}

bool Append(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return Failed(file, error.message());
    const File stream(std::fopen(file.c_str(), "abe"), std::fclose);
    const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                         std::fflush(stream.get()) == 0;
    return written ? Succeeded(file) : Failed(file, std::strerror(errno));
}

std::optional<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".unreadable";
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    fs::rename(file, aside, error);
    return error ? std::nullopt : std::optional(aside);
}

fs::path Inside(const fs::path& folder, std::string_view relative) {
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == "..") || relative.find('\0') != relative.npos) {
        throw ArgumentError(fmt::format("The path \"{}\" leads out of its folder", relative));
    }
    return folder / path;
}

}  // namespace Engine::Files
