/*
 * Picks a document store at run time and forwards each operation to it. Reading and writing go
 * through `CoreFor`, which checks the path and then starts a new core; listing has no path to
 * check.
 */
#include "foundation/wendle/Mirrelbox.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "foundation/wendle/MirrelboxAndroid.h"
#include "foundation/wendle/MirrelboxDefault.h"

namespace Wendle::Factory::Mirrelbox {

void Mirrelbox::Initialize() {
    if (Engine::JavaClass::Exists(MirrelboxAndroid::PLUGIN_CLASS)) {
        // Assigning destroys the previous core, so a reference from `CoreFor` lasts only until the
        // next `Initialize`.
        s_Core = std::make_unique<MirrelboxAndroid>();
    } else {
        s_Core = std::make_unique<MirrelboxDefault>();
    }
    s_Core->Initialize();
}

std::optional<std::string> Mirrelbox::ReadDocument(const std::string& relativePath) {
    return CoreFor(relativePath).ReadDocument(relativePath);
}

void Mirrelbox::WriteDocument(const std::string& relativePath, const std::string& content) {
    CoreFor(relativePath).WriteDocument(relativePath, content);
}

std::vector<std::string> Mirrelbox::ListDocuments() {
    Initialize();
    return s_Core->ListDocuments();
}

IMirrelbox& Mirrelbox::CoreFor(const std::string& relativePath) {
    // Checked first, so a refused path leaves the current core in place.
    Engine::Files::Inside(Engine::Application::DataFolder(), relativePath);  // Raises when it leads outside.
    Initialize();
    return *s_Core;
}

}  // namespace Wendle::Factory::Mirrelbox
