/*
 * Looks up the component's phrase when it is created and sets it on the `Text` beside it; the
 * phrase table is parsed once and shared by all instances.
 */
#include "sdk/PhraseText.h"

#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "engine/ui/Text.h"

namespace Sdk {

void PhraseText::OnCreate() {
    static const Engine::Json PHRASES =
        Engine::ParseJson(Engine::Assets::Load<Engine::TextAsset>("mobile/phrases")->Text());
    const Engine::Json& texts = PHRASES.at(m_Phrase);
    GetComponent<Engine::Text>()->SetText(texts.value(Engine::Application::Language(), texts.value("en", "")));
}

}  // namespace Sdk
