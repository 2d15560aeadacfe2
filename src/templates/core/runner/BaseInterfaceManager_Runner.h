/*
 * Extends the level template's interface manager with two canvas references, protected so that a
 * derived class can reach them.
 */
#pragma once

#include "templates/core/level/BaseInterfaceManager_Level.h"

namespace Kestrune::Templates::Runner {

class BaseInterfaceManager_Runner : public Level::BaseInterfaceManager_Level {
public:
    static void Describe(Engine::Fields<BaseInterfaceManager_Runner>& fields) {
        // Without this call the fields of the base class would be missing from the description.
        fields.Inherit<BaseInterfaceManager_Level>();
        fields.Add("m_CNV_ENDLEVEL", &BaseInterfaceManager_Runner::m_CNV_ENDLEVEL);
        fields.Add("m_CNV_BOSSFIGHT", &BaseInterfaceManager_Runner::m_CNV_BOSSFIGHT);
    }

    static Engine::Ref<BaseInterfaceManager_Runner> Instance() {
        return CoreInterfaceManager::Instance().As<BaseInterfaceManager_Runner>();
    }

protected:
    Engine::Ref<Core::BaseCanvas> m_CNV_ENDLEVEL;
    Engine::Ref<Core::BaseCanvas> m_CNV_BOSSFIGHT;
};

}  // namespace Kestrune::Templates::Runner
