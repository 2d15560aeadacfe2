/*
 * Adds three screens to the interface manager and leaves `Load` to the game's own class, so this
 * one stays abstract.
 */
#pragma once

#include "templates/core/BaseInterfaceManager.h"

namespace Kestrune::Templates::Level {

class BaseInterfaceManager_Level : public Core::BaseInterfaceManager {
public:
    static void Describe(Engine::Fields<BaseInterfaceManager_Level>& fields) {
        fields.Inherit<BaseInterfaceManager>();
        fields.Add("m_CNV_WIN", &BaseInterfaceManager_Level::m_CNV_WIN);
        fields.Add("m_CNV_LOSE", &BaseInterfaceManager_Level::m_CNV_LOSE);
        fields.Add("m_CNV_LEVEL", &BaseInterfaceManager_Level::m_CNV_LEVEL);
    }

    // The singleton is kept by `CoreInterfaceManager`; this only views the same object as the
    // level class.
    static Engine::Ref<BaseInterfaceManager_Level> Instance() {
        return CoreInterfaceManager::Instance().As<BaseInterfaceManager_Level>();
    }

protected:
    // Protected, so that the `Load` of a derived class can show and hide them.
    Engine::Ref<Core::BaseCanvas> m_CNV_WIN;
    Engine::Ref<Core::BaseCanvas> m_CNV_LOSE;
    Engine::Ref<Core::BaseCanvas> m_CNV_LEVEL;
};

}  // namespace Kestrune::Templates::Level
