#pragma once

#include <any>
#include <string>

namespace Kestrune::MobileToolkit::Ads {

/// Marks a field of an ad platform that `AdSettings::LoadSettingsIntoObject` fills. Its members are for editors.
///
///     fields.Add("m_AppKey", &Platform::m_AppKey).Mark(AdSettingsAttribute{"SDK key", "General"});
struct AdSettingsAttribute {
    std::string DisplayName;
    std::string CategoryName;
    std::any DefaultValue;
};

}  // namespace Kestrune::MobileToolkit::Ads
