#include "engine/core/Files.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Far more than any file of ours, the largest of which is a font of a few megabytes, and little enough to hold in
/// memory on a phone. A file that grows without end, such as a link to /dev/zero, stops here.
constexpr std::size_t MAX_READ_SIZE = 64u << 20;

/// Links are followed at most this often, as the kernel does, so that a loop of links ends.
constexpr int MAX_LINKS = 40;

/// Closes a descriptor on leaving its scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_Descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_Descriptor >= 0) close(m_Descriptor);
    }

    int Get() const { return m_Descriptor; }
    bool IsRegularFile() const {
        struct stat facts {};
        return m_Descriptor >= 0 && fstat(m_Descriptor, &facts) == 0 && S_ISREG(facts.st_mode);
    }

private:
    int m_Descriptor;
};

/// Where a write to `file` lands: the end of its chain of symbolic links.
fs::path Destination(fs::path file) {
    for (int link = 0; link < MAX_LINKS; ++link) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(file, error))) break;
        fs::path next = fs::read_symlink(file, error);
        if (error) break;
        file = next.is_absolute() ? std::move(next) : file.parent_path() / next;
    }
    return file;
}

/// Why a file cannot be written in place of what is there now: none when it is missing or a regular file.
std::optional<std::string> KindFault(const fs::path& file) {
    struct stat facts {};
    if (stat(file.c_str(), &facts) != 0) return errno == ENOENT ? std::nullopt : std::optional(std::strerror(errno));
    if (!S_ISREG(facts.st_mode)) return "it is not a regular file";
    return std::nullopt;
}

/// ".NAME.PID.tmp", beside the file. `RemoveLeftovers` knows the form.
fs::path TemporaryFor(const fs::path& file) {
    return file.parent_path() / fmt::format(".{}.{}.tmp", file.filename().string(), getpid());
}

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
    // Without blocking, so that a pipe in the file's place cannot hold the program up before it is refused.
    const Descriptor input(open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts {};
    if (!input.IsRegularFile() || fstat(input.Get(), &facts) != 0 ||
        static_cast<std::uintmax_t>(facts.st_size) > MAX_READ_SIZE) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(input.Get(), buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count < 0 && errno == EINTR) continue;
        if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > MAX_READ_SIZE) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

bool Write(const fs::path& file, std::string_view bytes) {
    // A link stays a link, and what it leads to is replaced.
    const fs::path destination = Destination(file);
    // The process id keeps two programs on one folder out of each other's temporary file.
    const fs::path temporary = TemporaryFor(destination);
    std::error_code error;
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path(), error);
    if (error) return Failed(file, error.message());
    if (const auto fault = KindFault(destination)) return Failed(file, *fault);
    if (WriteAndSync(temporary, bytes) && std::rename(temporary.c_str(), destination.c_str()) == 0) {
        return Succeeded(file);
    }
    const std::string reason = std::strerror(errno);
    fs::remove(temporary, error);
    return Failed(file, reason);
}

bool Append(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), error);
    if (error) return Failed(file, error.message());
    if (const auto fault = KindFault(file)) return Failed(file, *fault);
    // Without blocking, and checked again once open, in case a pipe took the file's place meanwhile.
    const Descriptor output(open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (output.Get() < 0) return Failed(file, std::strerror(errno));
    if (!output.IsRegularFile()) return Failed(file, "it is not a regular file");
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(output.Get(), bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Failed(file, std::strerror(errno));
        written += static_cast<std::size_t>(count);
    }
    return Succeeded(file);
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 6 || !name.starts_with('.') || !name.ends_with(".tmp") || !entry.is_regular_file(error)) {
            continue;
        }
        const std::size_t end = name.size() - 4;
        const std::size_t start = name.rfind('.', end - 1) + 1;
        pid_t writer = 0;
        const auto [stop, fault] = std::from_chars(name.data() + start, name.data() + end, writer);
        if (fault != std::errc() || stop != name.data() + end || writer <= 0) continue;
        if (kill(writer, 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
    }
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
