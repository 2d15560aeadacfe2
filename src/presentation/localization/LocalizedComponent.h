#pragma once

#include "presentation/localization/LocalizationEngine.h"

namespace Kestrune::Localization {

/// Base of the components that show something in the active language.
class LocalizedComponent : public Engine::Component {
protected:
    /// Notes the active language, and returns whether it is another than the one noted before.
    bool AdoptActiveLanguage() {
        const LocalizationEngine::Language active = LocalizationEngine::ActiveLanguage();
        return std::exchange(m_Language, active) != active;
    }

    std::optional<LocalizationEngine::Language> m_Language;  ///< None until the first refresh.
};

}  // namespace Kestrune::Localization
