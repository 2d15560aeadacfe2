/*
 * Copies a folder by recursion, reading each file whole into memory and writing it out under the
 * new folder. Identifiers are renewed in that memory, between the reading and the writing. Errors
 * of the file system library leave as `FileError`.
 */
#include "foundation/core/IOExtensions.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Files.h"
#include "foundation/core/Guid.h"

namespace IOExtensions {

namespace {

namespace fs = std::filesystem;

void RenewIdentifiers(std::string& text) {
    constexpr std::string_view LABEL = "guid: ";
    for (std::size_t at = 0; (at = text.find(LABEL, at)) != std::string::npos;) {
        at += LABEL.size();
        // The search gives `npos` when the digits run to the end of the text, so the end is capped
        // at its size.
        const std::size_t end = std::min(text.find_first_not_of("0123456789abcdef", at), text.size());
        if (end > at) text.replace(at, end - at, Kestrune::Core::Guid::NewDigits());
    }
}

void CopyFile(const fs::path& from, const fs::path& to, bool renewIdentifiers) {
    auto bytes = Engine::Files::Read(from);
    if (!bytes) throw Engine::FileError("Cannot read " + from.string());
    if (renewIdentifiers) RenewIdentifiers(*bytes);
    if (!Engine::Files::Write(to, *bytes)) throw Engine::FileError("Cannot write " + to.string());
}

}  // namespace

void Copy(const fs::path& source, const fs::path& copyTo, bool generateNewGUIDS) try {
    // For the source "/a", the destination "/a/b" gives "b" and "/a" itself gives ".", while "/c"
    // gives "../c". Only a way that begins with ".." leads out of the source.
    const fs::path way = fs::weakly_canonical(fs::absolute(copyTo)).lexically_relative(fs::canonical(source));
    if (*way.begin() != "..") throw Engine::ArgumentError("A folder cannot be copied into itself");

    fs::create_directories(copyTo);
    for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
        const fs::path target = copyTo / entry.path().filename();
        if (entry.is_directory()) {
            // Passing false keeps the identifiers in nested folders as they are.
            Copy(entry.path(), target, false);
        } else {
            CopyFile(entry.path(), target, generateNewGUIDS && target.extension() == ".meta");
        }
    }
} catch (const fs::filesystem_error& error) {
    throw Engine::FileError(error.what());
}

}  // namespace IOExtensions
