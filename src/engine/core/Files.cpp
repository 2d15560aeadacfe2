#include "engine/core/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

/// Links are followed at most this often, as the kernel does, so that a loop of links ends.
constexpr int MAX_LINKS = 40;

/// A temporary file is ".NAME.RANDOM.partial" beside the file NAME, with RANDOM of this many letters and digits.
constexpr std::size_t RANDOM_LENGTH = 8;
constexpr std::string_view TEMPORARY_END = ".partial";
constexpr std::string_view NAME_LETTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

void (*s_Observer)(const DiskStep&) = nullptr;

/// The folders that the claims of this process hold, absolute and without a trailing separator, each with the
/// descriptor that keeps it open.
std::vector<std::pair<fs::path, int>> s_Held;

/// The folder that the descriptor keeps open, wherever it has been moved.
fs::path ThroughDescriptor(int descriptor) {
    return fmt::format("/proc/self/fd/{}", descriptor);
}

fs::path AbsoluteFolder(const fs::path& folder) {
    std::error_code error;
    fs::path absolute = fs::absolute(folder, error).lexically_normal();
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

/// Where the system finds `path`. Inside a held folder, that is through its descriptor, so that a folder moved away and
/// replaced by another while it is held is still the one written, and the other is left to whoever holds it.
fs::path SystemPath(const fs::path& path) {
    if (s_Held.empty()) return path;
    std::error_code error;
    const fs::path full = fs::absolute(path, error).lexically_normal();
    for (const auto& [folder, descriptor] : s_Held) {
        const auto [end, inside] = std::mismatch(folder.begin(), folder.end(), full.begin(), full.end());
        if (end != folder.end()) continue;
        fs::path held = ThroughDescriptor(descriptor);
        for (auto part = inside; part != full.end(); ++part) held /= *part;
        return held;
    }
    return path;
}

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
    /// Closes it now, for the error that a close can report. Leaves the reason in errno when it fails.
    bool Close() { return close(std::exchange(m_Descriptor, -1)) == 0; }
    /// Leaves it open, for the caller to close.
    int Release() { return std::exchange(m_Descriptor, -1); }

private:
    int m_Descriptor;
};

/// Where a write to `file` lands: the end of its chain of symbolic links. It is still a link when the chain cannot be
/// followed to its end.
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

/// Why a file cannot be written in place of what is there now: none when it is missing or a regular file, whose facts
/// are then in `facts`.
std::optional<std::string> KindFault(const fs::path& file, struct stat& facts) {
    facts = {};
    if (stat(file.c_str(), &facts) != 0) return errno == ENOENT ? std::nullopt : std::optional(std::strerror(errno));
    if (!S_ISREG(facts.st_mode)) return "it is not a regular file";
    return std::nullopt;
}

bool IsLink(const fs::path& file) {
    struct stat facts {};
    return lstat(file.c_str(), &facts) == 0 && S_ISLNK(facts.st_mode);
}

/// Whether `name` is that of a temporary file of a write to a file named `of`, or to any file when `of` is empty.
bool IsTemporary(std::string_view name, std::string_view of = {}) {
    const std::size_t suffix = RANDOM_LENGTH + TEMPORARY_END.size();
    if (name.size() < 2 + 1 + suffix || !name.starts_with('.') || !name.ends_with(TEMPORARY_END)) return false;
    const std::string_view random = name.substr(name.size() - suffix, RANDOM_LENGTH);
    const std::string_view base = name.substr(1, name.size() - suffix - 2);
    return name[name.size() - suffix - 1] == '.' &&
           std::ranges::all_of(random, [](char c) { return NAME_LETTERS.find(c) != NAME_LETTERS.npos; }) &&
           (of.empty() || base == of);
}

/// Makes a new temporary file beside `file`, exclusively and never through a link, and returns its descriptor; -1,
/// with the reason in errno, on failure. `mode` is as for open(2).
int MakeTemporary(const fs::path& file, mode_t mode, fs::path& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        unsigned char bytes[RANDOM_LENGTH];
        if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return -1;
        std::string random;
        for (const unsigned char byte : bytes) random += NAME_LETTERS[byte % NAME_LETTERS.size()];
        temporary = file.parent_path() / fmt::format(".{}.{}{}", file.filename().string(), random, TEMPORARY_END);
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (descriptor >= 0 || errno != EEXIST) return descriptor;
    }
    return -1;
}

void Observe(const DiskStep& step) {
    if (s_Observer) s_Observer(step);
}

int Sync(int descriptor, const fs::path& file) {
    Observe({DiskStep::Kind::Sync, file, {}});
    return fsync(descriptor);
}

int Rename(const fs::path& from, const fs::path& to) {
    Observe({DiskStep::Kind::Rename, from, to});
    return std::rename(from.c_str(), to.c_str());
}

/// Syncs the folder that holds `file`, without which a rename in it may not outlast a power cut. Leaves the reason in
/// errno when it fails.
int SyncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const Descriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened.Get() < 0) return -1;
    // A file system that cannot sync a folder says so, and a rename is all that it offers.
    return Sync(opened.Get(), folder) == 0 || errno == EINVAL ? 0 : -1;
}

/// Leaves the reason in errno when it fails.
bool WriteAll(int descriptor, std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

std::string TooLarge(std::size_t size) {
    return fmt::format("{} bytes are more than the {} that a file of ours may hold", size, MAX_FILE_SIZE);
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

/// What a file set aside has added to its name: the first that is free.
std::string AsideEnding(const fs::path& path) {
    std::error_code error;
    std::string ending = ".unreadable";
    for (int number = 2; fs::exists(fs::symlink_status(path.string() + ending, error)); ++number)
        ending = fmt::format(".unreadable{}", number);
    return ending;
}

/// Makes the folder and those missing above it, each private to the user as the XDG base-directory rules ask.
void MakePrivateFolders(const fs::path& folder) {
    std::vector<fs::path> missing;
    struct stat facts {};
    for (fs::path path = folder; !path.empty() && stat(path.c_str(), &facts) != 0 && errno == ENOENT;) {
        missing.push_back(path);
        if (path.parent_path() == path) break;
        path = path.parent_path();
    }
    for (auto path = missing.rbegin(); path != missing.rend(); ++path) {
        if (mkdir(path->c_str(), 0700) != 0 && errno != EEXIST) {
            throw FileError(
                fmt::format("The data folder {} cannot be made: {}", folder.string(), std::strerror(errno)));
        }
    }
}

}  // namespace

std::optional<std::string> Read(const fs::path& file) {
    // Without blocking, so that a pipe in the file's place cannot hold the program up before it is refused.
    const Descriptor input(open(SystemPath(file).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat facts {};
    if (!input.IsRegularFile() || fstat(input.Get(), &facts) != 0 ||
        static_cast<std::uintmax_t>(facts.st_size) > MAX_FILE_SIZE) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(facts.st_size));
    char buffer[16384];
    for (;;) {
        const ssize_t count = read(input.Get(), buffer, sizeof buffer);
        if (count == 0) return bytes;
        if (count < 0 && errno == EINTR) continue;
        // A file that grows without end, such as a link to /dev/zero, stops here.
        if (count < 0 || bytes.size() + static_cast<std::size_t>(count) > MAX_FILE_SIZE) return std::nullopt;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

bool Write(const fs::path& file, std::string_view bytes) {
    // What the next read would refuse is not written, so that the last good file stays.
    if (bytes.size() > MAX_FILE_SIZE) return Failed(file, TooLarge(bytes.size()));
    // A link stays a link, and what it leads to is replaced.
    const fs::path destination = Destination(SystemPath(file));
    if (IsLink(destination)) return Failed(file, std::strerror(ELOOP));
    std::error_code error;
    if (destination.has_parent_path()) fs::create_directories(destination.parent_path(), error);
    if (error) return Failed(file, error.message());
    struct stat facts {};
    if (const auto fault = KindFault(destination, facts)) return Failed(file, *fault);
    const bool replaces = S_ISREG(facts.st_mode);

    // A new file takes the umask, and one that replaces another its mode, which a private file keeps throughout.
    fs::path temporary;
    Descriptor output(MakeTemporary(destination, replaces ? 0600 : 0666, temporary));
    if (output.Get() < 0) return Failed(file, std::strerror(errno));
    // Where the file system keeps no modes, there is none to keep and the file stays private.
    if (replaces) fchmod(output.Get(), facts.st_mode & 07777);
    if (WriteAll(output.Get(), bytes) && Sync(output.Get(), temporary) == 0 && output.Close() &&
        Rename(temporary, destination) == 0) {
        return SyncFolder(destination) == 0 ? Succeeded(file) : Failed(file, std::strerror(errno));
    }
    const std::string reason = std::strerror(errno);
    fs::remove(temporary, error);
    return Failed(file, reason);
}

bool Append(const fs::path& file, std::string_view bytes) {
    const fs::path path = SystemPath(file);
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return Failed(file, error.message());
    struct stat facts {};
    if (const auto fault = KindFault(path, facts)) return Failed(file, *fault);
    // Without blocking, and checked again once open, in case a pipe took the file's place meanwhile.
    const Descriptor output(open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666));
    if (output.Get() < 0) return Failed(file, std::strerror(errno));
    if (!output.IsRegularFile() || fstat(output.Get(), &facts) != 0) return Failed(file, "it is not a regular file");
    const std::size_t size = static_cast<std::size_t>(facts.st_size) + bytes.size();
    if (size > MAX_FILE_SIZE) return Failed(file, TooLarge(size));
    if (!WriteAll(output.Get(), bytes)) return Failed(file, std::strerror(errno));
    return Succeeded(file);
}

FolderClaim::FolderClaim(const fs::path& folder) {
    MakePrivateFolders(folder);
    const std::string name = folder.string();
    Descriptor held(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (held.Get() < 0) {
        throw FileError(errno == ENOTDIR
                            ? fmt::format("The data folder {} is not a folder", name)
                            : fmt::format("The data folder {} cannot be opened: {}", name, std::strerror(errno)));
    }
    // Locked through a file open for writing, because a network file system emulates the lock by a byte-range lock,
    // which needs one. The file stays when the claim ends, so that a second program never locks a new file under its
    // name while the first still holds the old.
    Descriptor lock(openat(held.Get(), LOCK_FILE, O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (lock.Get() < 0) {
        throw FileError(fmt::format("The data folder {} cannot hold files: {}", name, std::strerror(errno)));
    }
    // The kernel drops the lock when the process ends, however it ends.
    if (flock(lock.Get(), LOCK_EX | LOCK_NB) != 0) {
        throw FileError(errno == EWOULDBLOCK
                            ? fmt::format("The data folder {} is in use by another program", name)
                            : fmt::format("The data folder {} cannot be held: {}", name, std::strerror(errno)));
    }
    // A folder that cannot take a new file would lose all play.
    fs::path probe;
    const Descriptor made(MakeTemporary(ThroughDescriptor(held.Get()) / "data-folder", 0600, probe));
    if (made.Get() < 0) {
        throw FileError(fmt::format("The data folder {} cannot hold files: {}", name, std::strerror(errno)));
    }
    unlink(probe.c_str());
    m_Lock = lock.Release();
    m_Folder = held.Release();
    s_Held.emplace_back(AbsoluteFolder(folder), m_Folder);
}

FolderClaim::~FolderClaim() {
    std::erase_if(s_Held, [this](const auto& held) { return held.second == m_Folder; });
    close(m_Lock);
    close(m_Folder);
}

void RemoveLeftovers(const fs::path& folder) {
    std::error_code error;
    const auto remove = [&](const fs::directory_entry& entry) {
        if (entry.symlink_status(error).type() == fs::file_type::regular) fs::remove(entry.path(), error);
    };
    for (const fs::directory_entry& entry : fs::directory_iterator(SystemPath(folder), error)) {
        // The folder is claimed, so no other program is writing in it.
        if (IsTemporary(entry.path().filename().string())) remove(entry);
        if (!entry.is_symlink(error)) continue;
        const fs::path destination = Destination(entry.path());
        if (IsLink(destination) || !destination.has_parent_path()) continue;
        const std::string name = destination.filename().string();
        for (const fs::directory_entry& beside : fs::directory_iterator(destination.parent_path(), error)) {
            if (IsTemporary(beside.path().filename().string(), name)) remove(beside);
        }
    }
}

std::optional<fs::path> SetAside(const fs::path& file) {
    const fs::path path = SystemPath(file);
    const std::string ending = AsideEnding(path);
    std::error_code error;
    fs::rename(path, path.string() + ending, error);
    return error ? std::nullopt : std::optional<fs::path>(file.string() + ending);
}

std::optional<fs::path> KeepAside(const fs::path& file, std::string_view bytes) {
    const fs::path kept = file.string() + AsideEnding(SystemPath(file));
    return Write(kept, bytes) ? std::optional(kept) : std::nullopt;
}

fs::path Inside(const fs::path& folder, std::string_view relative) {
    const fs::path path = fs::path(relative).lexically_normal();
    if (path.is_absolute() || (!path.empty() && *path.begin() == "..") || relative.find('\0') != relative.npos) {
        throw ArgumentError(fmt::format("The path \"{}\" leads out of its folder", relative));
    }
    return folder / path;
}

fs::path MakeScratchFolder(std::string_view prefix) {
    const char* variable = std::getenv("TMPDIR");
    const fs::path parent = variable && *variable ? variable : "/tmp";
    std::string folder = (parent / fmt::format("{}-XXXXXX", prefix)).string();
    if (!mkdtemp(folder.data())) {
        throw FileError(fmt::format("Cannot make a temporary folder in {}{}: {}", parent.string(),
                                    variable && *variable ? " (TMPDIR)" : "", std::strerror(errno)));
    }
    return folder;
}

void ObserveDisk(void (*observer)(const DiskStep& step)) {
    s_Observer = observer;
}

}  // namespace Engine::Files
