#pragma once

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace Kestrune::Skins {
class BaseSkin;
}

namespace Kestrune::Templates::Core {

/// A game's save record. A game derives its own, whose `Describe` inherits these fields and adds more.
/// Changes stay in memory until the data manager stores them, at the next pause or quit.
class BaseData {
public:
    static void Describe(Engine::Fields<BaseData>& fields);

    /// The record constructed last. Raises `NullReferenceError` before there is one.
    static BaseData& Instance();

    BaseData() { s_Instance = this; }
    BaseData(const BaseData&) = delete;
    BaseData& operator=(const BaseData&) = delete;
    virtual ~BaseData();

    bool HasUnlockedSkin(const Skins::BaseSkin& skin) const;
    /// The skin manager announces it, unless the skin was unlocked already.
    void UnlockSkin(const Skins::BaseSkin& skin);

    std::string Version = "0.0.0";  ///< Of the application that stored it.
    int Coins = 0;
    double SoftCurrency = 0.0;
    double HardCurrency = 0.0;
    bool FirstConnection = false;
    bool Haptics = true;
    bool Sounds = true;
    bool Music = true;
    int CurrentSkinId = 0;
    std::vector<int> UnlockedSkins;  ///< Ids, in the order they were unlocked.

protected:
    /// For the `Instance` of a derived record. Raises `InvalidCastError` when the game's record is no `T`.
    template <class T>
    static T& InstanceAs() {
        if (T* record = dynamic_cast<T*>(&Instance())) return *record;
        ThrowWrongClass(typeid(T));
    }

private:
    [[noreturn]] static void ThrowWrongClass(const std::type_info& wanted);

    static inline BaseData* s_Instance = nullptr;
};

}  // namespace Kestrune::Templates::Core
