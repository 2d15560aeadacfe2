#pragma once

#include "foundation/wendle/IMirrelbox.h"

namespace Wendle::Factory::Mirrelbox {

/// Documents as plain files in the data folder.
class MirrelboxDefault final : public IMirrelbox {
public:
    void Initialize() override {}
    std::optional<std::string> ReadDocument(const std::string& relativePath) override;
    void WriteDocument(const std::string& relativePath, const std::string& content) override;
    std::vector<std::string> ListDocuments() override;
};

}  // namespace Wendle::Factory::Mirrelbox
