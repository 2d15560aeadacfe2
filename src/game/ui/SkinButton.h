#pragma once

#include "engine/scene/Component.h"
#include "game/data/ArtPalette.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace tarnwick::ZUB {

namespace UI {
class SkinScrollRect;
}

/// One cell of the skins menu. A tap on an unlocked skin puts it on.
class SkinButton : public Engine::Component {
public:
    static void Describe(Engine::Fields<SkinButton>& fields);

    Engine::Ref<Data::ArtPalette> Skin() const { return m_Skin; }
    void Initialize(Engine::Ref<Data::ArtPalette> skin);
    void RefreshStatus();
    void Equip();

private:
    void OnCreate() override;

    Engine::Ref<Engine::Image> m_Border;
    Engine::Ref<Engine::Image> m_LockedImage;
    Engine::Ref<Engine::Image> m_UnlockedPreview;
    Engine::Color m_EquippedBorderColor = Engine::Color::White();
    Engine::Color m_DefaultBorderColor;
    Engine::Ref<Data::ArtPalette> m_Skin;
    Engine::Ref<UI::SkinScrollRect> m_ScrollRect;
};

}  // namespace tarnwick::ZUB
