#pragma once

#include <memory>

#include "foundation/wendle/IMirrelbox.h"

namespace Wendle::Factory::Mirrelbox {

/// Small text documents, kept by the Android storage plugin where the program has it and else in the data folder.
/// A path that leads out of the documents' folder raises `ArgumentError`. The storage's own errors pass through.
class Mirrelbox {
public:
    /// Starts a new core. Each of the operations below does so first.
    static void Initialize();

    /// None for a missing document.
    static std::optional<std::string> ReadDocument(const std::string& relativePath);
    static void WriteDocument(const std::string& relativePath, const std::string& content);
    /// Full paths; sub-folders are not searched.
    static std::vector<std::string> ListDocuments();

private:
    static IMirrelbox& CoreFor(const std::string& relativePath);

    static inline std::unique_ptr<IMirrelbox> s_Core;
};

}  // namespace Wendle::Factory::Mirrelbox
