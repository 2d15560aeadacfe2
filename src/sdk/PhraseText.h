#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Sdk {

/// Shows a phrase in the device's language, or else in English, on its object's text. The stand-ins bring their own
/// words, as the real services do: "mobile/phrases" maps each phrase's name to its texts by language.
class PhraseText : public Engine::Component {
public:
    static void Describe(Engine::Fields<PhraseText>& fields) { fields.Add("m_Phrase", &PhraseText::m_Phrase); }

private:
    void OnCreate() override;

    std::string m_Phrase;
};

}  // namespace Sdk
