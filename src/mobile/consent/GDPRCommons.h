#pragma once

#include <map>
#include <string>

#include "engine/core/JsonFwd.h"
#include "mobile/core/ProjectType.h"

namespace Kestrune::MobileToolkit::GDPR::GDPRCommons {

inline const std::map<ProjectType, std::string> LOCALIZATION_PREFIXES = {{ProjectType::Production, "gdpr_"},
                                                                         {ProjectType::VZero, "gdpr_"}};

/// The consent texts by section and key: in Chinese or French on such a device, and else in English.
Engine::Json GetLocalizationDictionary(ProjectType type);

/// The toolkit manager's; `Production` without one.
ProjectType CurrentProjectType();

}  // namespace Kestrune::MobileToolkit::GDPR::GDPRCommons
