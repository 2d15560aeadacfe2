#pragma once

#include "foundation/data/PrefsField.h"

namespace Kestrune::MobileToolkit::Common {

enum class AskConsentBehaviour {
    Default,    ///< Never asked.
    ShouldAsk,  ///< Ads and analytics wait for an answer.
    HasAsked,   ///< The profile holds the answers.
};

}  // namespace Kestrune::MobileToolkit::Common

template <>
struct Kestrune::PrefsFields::EnumIdentity<Kestrune::MobileToolkit::Common::AskConsentBehaviour> {
    static constexpr const char* MODULE = "Kestrune.MobileToolkit";
    static constexpr const char* TYPE_NAME = "Kestrune.MobileToolkit.Common.MobileToolkitProfile+AskConsentBehaviour";
};
