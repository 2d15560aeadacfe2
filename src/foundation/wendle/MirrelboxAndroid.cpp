/*
 * Forwards document operations to a Java plugin object. `Initialize` must come first, since it
 * creates the object on which the other methods call.
 */
#include "foundation/wendle/MirrelboxAndroid.h"

#include "engine/platform/Java.h"

namespace Wendle::Factory::Mirrelbox {

void MirrelboxAndroid::Initialize() {
    // A second call keeps the existing plugin object.
    if (m_PluginInstance) return;
    m_EngineClass = Engine::JavaClass(Engine::Java::PLAYER_CLASS);
    m_EngineActivity = m_EngineClass.GetStatic<Engine::JavaObject>(Engine::Java::CURRENT_ACTIVITY);
    m_PluginInstance = Engine::JavaClass(PLUGIN_CLASS).New();
    // The plugin receives the current activity before any document call. Methods are named by
    // strings, so a renamed Java method would not show up when this is compiled.
    m_PluginInstance.Call("Initialize", m_EngineActivity);
}

std::optional<std::string> MirrelboxAndroid::ReadDocument(const std::string& relativePath) {
    return m_PluginInstance.Call<std::optional<std::string>>("ReadDocument", relativePath);
}

void MirrelboxAndroid::WriteDocument(const std::string& relativePath, const std::string& content) {
    m_PluginInstance.Call("WriteDocument", relativePath, content);
}

std::vector<std::string> MirrelboxAndroid::ListDocuments() {
    return m_PluginInstance.Call<std::vector<std::string>>("ListDocuments");
}

}  // namespace Wendle::Factory::Mirrelbox
