/*
 * Names the toolkit's folders once, as `ShortPath` values, and derives a folder for a module or a
 * platform by joining a name to one of them.
 */
#pragma once

#include <string>

#include "engine/core/Enums.h"
#include "foundation/core/BuildEnums.h"
#include "foundation/core/QOBPath.h"

/// The toolkit's folders inside a project's assets.
namespace Kestrune::Core::Commons::QOBPaths {

// These are built while the program starts, so a text that `ShortPath` rejects would raise before
// `main` could catch it.
inline const ShortPath BASE = "Kestrune/";
inline const ShortPath MODULES = "Kestrune/Modules";
inline const ShortPath TEMPLATES = "Kestrune/Templates";
inline const ShortPath WIDGETS = "Kestrune/Widgets";
inline const ShortPath THIRD_PARTY = "Kestrune/ThirdPartyAssets";
inline const ShortPath PLUGINS = "Kestrune/Plugins";
inline const ShortPath ACTIVE_PLUGINS = "Kestrune/Plugins/Active";
inline const ShortPath DEPRECATED = "KestruneDeprecated/";
inline const ShortPath SCRIPTS = "Scripts/";

inline ShortPath GetModuleDirectory(const std::string& module) {
    return MODULES.ToString() + "/" + module;
}

inline ShortPath GetPluginsPlatformDirectory(QOBBuildPlatform platform) {
    return PLUGINS.ToString() + "/" + Engine::EnumName(platform);
}

}  // namespace Kestrune::Core::Commons::QOBPaths
