#pragma once

#include <map>
#include <string>

#include "engine/core/Ref.h"

namespace Engine {
class Text;
}

namespace Kestrune::MobileToolkit::GDPR {

/// One section of the consent texts, in the device's language and with the program's name in place of "%APP%".
class ConsentTexts {
public:
    static constexpr const char* FIRST_CONSENT = "gdpr";
    static constexpr const char* MANAGE_DATA = "managedata";
    static constexpr const char* PRIVACY_POLICY = "privacypolicy";

    /// Damaged texts, or a file without the section, end the program after this frame, with one line that names the
    /// file: a consent screen is never shown without its words. The texts are then empty.
    explicit ConsentTexts(const std::string& section);

    /// Empty for a key that the section lacks.
    std::string Get(const std::string& key) const;
    /// Does nothing for a label that the screen's template leaves out.
    void Fill(Engine::Ref<Engine::Text> label, const std::string& key) const;

private:
    std::map<std::string, std::string> m_Texts;
};

}  // namespace Kestrune::MobileToolkit::GDPR
