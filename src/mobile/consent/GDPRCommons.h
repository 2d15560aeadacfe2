#pragma once

#include <map>
#include <string>

#include "engine/core/JsonFwd.h"
#include "mobile/core/ProjectType.h"

namespace Kestrune::MobileToolkit::GDPR::GDPRCommons {

inline const std::map<ProjectType, std::string> LOCALIZATION_PREFIXES = {{ProjectType::Production, "gdpr_"},
                                                                         {ProjectType::VZero, "gdpr_"}};

/// The consent texts by section and key: in Chinese or French on such a device, and else in English. Raises
/// `FormatError`, naming the file, when it is not an object of sections that each hold texts by key.
Engine::Json GetLocalizationDictionary(ProjectType type);
/// One section of those texts. Raises `FormatError` as `GetLocalizationDictionary` does, and when there is none.
std::map<std::string, std::string> GetLocalizationSection(ProjectType type, const std::string& section);

/// The toolkit manager's; `Production` without one.
ProjectType CurrentProjectType();

}  // namespace Kestrune::MobileToolkit::GDPR::GDPRCommons
