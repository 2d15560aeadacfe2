/*
 * Declares the document store that keeps a Java plugin object and passes its work on to it.
 */
#pragma once

#include "engine/platform/JavaClass.h"
#include "foundation/wendle/IMirrelbox.h"

namespace Wendle::Factory::Mirrelbox {

/// Documents in the care of the Android storage plugin.
class MirrelboxAndroid final : public IMirrelbox {
public:
    // Public because `Mirrelbox` looks for this class to decide which store to create.
    static constexpr const char* PLUGIN_CLASS = "io.tarnwick.qobnative.mirrelbox.Mirrelbox";

    void Initialize() override;
    std::optional<std::string> ReadDocument(const std::string& relativePath) override;
    void WriteDocument(const std::string& relativePath, const std::string& content) override;
    std::vector<std::string> ListDocuments() override;

private:
    Engine::JavaClass m_EngineClass;
    Engine::JavaObject m_EngineActivity;
    // Set by `Initialize`, which also uses it to tell whether it has already run.
    Engine::JavaObject m_PluginInstance;
};

}  // namespace Wendle::Factory::Mirrelbox
