/*
 * Gives the player one key when a dropped piece touches it, then removes itself.
 */
#include "game/play/CollectibleKey.h"

#include "engine/scene/Transform.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/play/InGamePiece.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB {

void CollectibleKey::OnTriggerEnter2D(Engine::Collider2D& other) {
    const auto piece = other.GetComponentInParent<InGamePiece>();
    if (m_Collected || !piece || !piece->IsDropped()) return;

    // Set before the reward, so that a further contact, such as another block of the same piece,
    // cannot win the key twice.
    m_Collected = true;
    Wendle::Sound::SoundEngine::PlayEvent(Audio::ZUBSoundEvents::KeyPickup);
    Data::DataManager::PlayerData().GainSingleKey(GetTransform().Position());
    Engine::Destroy(Object());
}

}  // namespace tarnwick::ZUB
