/*
 * Keeps the live record up to date and settles the coin balance before the matching event is
 * raised. Creation loads the record first and applies its switches second, since they are read
 * from it.
 */
#include "templates/core/BaseDataManager.h"

#include "engine/app/Application.h"
#include "presentation/feedback/HapticsManager.h"
#include "templates/core/Save.h"
#include "widgets/audio/AudioManager.h"

namespace Kestrune::Templates::Core {

using Haptics::HapticsManager;

void BaseDataManager::WinCoins(int value, std::optional<Engine::Vec3> position) {
    // The sum is taken in double because an int sum could overflow before the conversion limits
    // it.
    Data().Coins = Engine::TruncateToInt(static_cast<double>(Coins()) + value);
    OnCoinsEarned.Raise(value, position);
}

void BaseDataManager::SpendCoins(int value) {
    Data().Coins = Engine::TruncateToInt(static_cast<double>(Coins()) - value);
    // With 30 coins, spending 50 gives -20, which becomes 0, yet subscribers are told 50.
    if (Coins() < 0) {
        Debug::LogWarning("[DataManager] Coins have been set to a negative value. Did you spend too many?");
        Data().Coins = 0;
    }
    OnCoinsSpent.Raise(value);
}

void BaseDataManager::PrepareSaveAndStore() {
    Data().Version = Engine::Application::Version();
    Save::Store(Data());
}

void BaseDataManager::InitializeAudioAndHaptics() {
    Audio::AudioManager::SetAudioEnabled(Data().Sounds);
    if (HapticsManager::Instance()) HapticsManager::SetHapticsEnabled(Data().Haptics);
}

void BaseDataManager::OnCreate() {
    if (Instance().Get() != this) {
        Engine::DestroyImmediate(Object());
        // Loading again here would replace the live record and lose its unsaved changes.
        return;
    }
    LoadData();
    InitializeAudioAndHaptics();
}

void BaseDataManager::OnApplicationPause(bool paused) {
    if (paused) PrepareSaveAndStore();
}

}  // namespace Kestrune::Templates::Core
