#pragma once

#include <map>
#include <vector>

#include "presentation/localization/LocalizedComponent.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Kestrune::Localization {

/// Gives the `Image` on its object the sprite of the active language, or else the sprite that it had at creation.
///
///     "LocalizedUIImage": {"m_Data": [{"Language": "FRA", "Sprite": "art/flag-fr"}]}
class LocalizedUIImage : public LocalizedComponent {
public:
    struct LocalizationData {
        static void Describe(Engine::Fields<LocalizationData>& fields);

        LocalizationEngine::Language Language = LocalizationEngine::Language::ENG;
        Engine::Ref<Engine::Sprite> Sprite;
    };

    static void Describe(Engine::Fields<LocalizedUIImage>& fields);

    void RefreshImage();
    /// The same, unless that was done in this language already.
    void RefreshImageIfNeeded();

private:
    void OnCreate() override;

    std::vector<LocalizationData> m_Data;  ///< Each language at most once.
    Engine::Ref<Engine::Image> m_ImageComponent;
    Engine::Ref<Engine::Sprite> m_DefaultSprite;
    std::map<LocalizationEngine::Language, Engine::Ref<Engine::Sprite>> m_Sprites;
};

}  // namespace Kestrune::Localization
