/*
 * Repaints the backdrop at creation and whenever a skin is equipped, with a white pixel in place
 * of a missing picture.
 */
#include "game/play/WorldBackground.h"

#include "engine/render/Sprite.h"
#include "game/data/DataManager.h"

namespace tarnwick::ZUB {

using Data::DataManager;

void WorldBackground::Describe(Engine::Fields<WorldBackground>& fields) {
    fields.Add("m_Image", &WorldBackground::m_Image);
}

void WorldBackground::OnCreate() {
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &WorldBackground::RefreshAspect);
    RefreshAspect();
}

void WorldBackground::RefreshAspect() {
    const Data::ArtPalette& palette = *DataManager::EquippedArtPalette();
    m_Image->GetMaterial()->SetColor("_ColorTop", palette.TopBackgroundColor);
    m_Image->GetMaterial()->SetColor("_ColorBottom", palette.BottomBackgroundColor);

    // Held until the new sprite is set, so that the old one's pictures are released only when it
    // is off the image. Equipping a skin with the same sprite must not release what is still
    // shown.
    const Engine::Ref<Engine::Sprite> previous = m_Image->GetSprite();
    m_Image->SetSprite(palette.BackgroundTexture ? palette.BackgroundTexture : DataManager::WhitePixelSprite());
    if (previous && previous != m_Image->GetSprite()) previous->ReleaseLargePictures();
}

}  // namespace tarnwick::ZUB
