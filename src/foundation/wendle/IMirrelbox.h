#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Wendle::Factory::Mirrelbox {

/// Where `Mirrelbox` keeps its documents on one platform.
class IMirrelbox {
public:
    virtual ~IMirrelbox() = default;

    virtual void Initialize() = 0;
    virtual std::optional<std::string> ReadDocument(const std::string& relativePath) = 0;
    virtual void WriteDocument(const std::string& relativePath, const std::string& content) = 0;
    virtual std::vector<std::string> ListDocuments() = 0;
};

}  // namespace Wendle::Factory::Mirrelbox
