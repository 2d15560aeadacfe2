/*
 * Swaps an image's sprite to suit the active language. `OnCreate` turns the scene's list into a
 * map, subscribes to language changes and does the first refresh; later ones come from the event.
 */
#include "presentation/localization/LocalizedUIImage.h"

#include "engine/core/Errors.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace Kestrune::Localization {

void LocalizedUIImage::LocalizationData::Describe(Engine::Fields<LocalizationData>& fields) {
    fields.Add("Language", &LocalizationData::Language);
    fields.Add("Sprite", &LocalizationData::Sprite);
}

void LocalizedUIImage::Describe(Engine::Fields<LocalizedUIImage>& fields) {
    fields.Add("m_Data", &LocalizedUIImage::m_Data);
}

void LocalizedUIImage::OnCreate() {
    m_ImageComponent = GetComponent<Engine::Image>();
    // Has to be read before the first refresh, which may replace the sprite on the image.
    m_DefaultSprite = m_ImageComponent->GetSprite();
    for (const auto& [language, sprite] : m_Data) {
        // `emplace` keeps the first entry and reports false for a second one, so two FRA entries
        // end in the error.
        if (!m_Sprites.emplace(language, sprite).second) {
            throw Engine::ArgumentError(Debug::Cat("[Localization] There are two sprites for language ", language));
        }
    }
    LocalizationEngine::OnLanguageChanged.Subscribe(this, &LocalizedUIImage::RefreshImageIfNeeded);
    RefreshImageIfNeeded();
}

void LocalizedUIImage::RefreshImage() {
    // With no language noted yet, the search counts as failed and the default sprite is used.
    const auto found = m_Language ? m_Sprites.find(*m_Language) : m_Sprites.end();
    if (found != m_Sprites.end()) return m_ImageComponent->SetSprite(found->second);

    if (Debug::IsDebugBuild()) {
        Debug::LogWarningCat("[Localization] ", Object().Path(), " has no sprite for language ", m_Language,
                             ". Using default one instead.");
    }
    m_ImageComponent->SetSprite(m_DefaultSprite);
}

void LocalizedUIImage::RefreshImageIfNeeded() {
    if (AdoptActiveLanguage()) RefreshImage();
}

}  // namespace Kestrune::Localization
