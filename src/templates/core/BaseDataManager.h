#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "foundation/core/ProtectedSingletonBehaviour.h"
#include "templates/core/BaseData.h"

namespace Kestrune::Templates::Core {

/// Loads the game's save record before the scene's other components are created, stores it at every pause and quit,
/// and keeps the coins. A second one in a scene destroys its own object.
///
///     void MyDataManager::LoadData() { Save::Load<MyData>(); }
class BaseDataManager : public Kestrune::Core::Singletons::ProtectedSingletonBehaviour<BaseDataManager> {
public:
    static constexpr int CREATION_ORDER = -100;

    using ProtectedSingletonBehaviour::Instance;

    /// With the value, and the point in the world where a burst of coins should start.
    Engine::Event<int, std::optional<Engine::Vec3>> OnCoinsEarned;
    /// With the value asked for, which may be more than there was.
    Engine::Event<int> OnCoinsSpent;

    BaseData& Data() const { return BaseData::Instance(); }
    int Coins() const { return Data().Coins; }
    /// The balance stops at the largest int.
    void WinCoins(int value, std::optional<Engine::Vec3> position = {});
    /// The balance stops at 0, with a warning.
    void SpendCoins(int value);

    virtual void PrepareSaveAndStore();
    /// Applies the record's two switches to the managers that the scene has.
    void InitializeAudioAndHaptics();

protected:
    virtual void LoadData() = 0;

    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { PrepareSaveAndStore(); }
};

}  // namespace Kestrune::Templates::Core
