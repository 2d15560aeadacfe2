#pragma once

#include "templates/core/BaseCanvas.h"
#include "templates/core/CoreInterfaceManager.h"
#include "templates/core/State.h"

namespace Kestrune::Templates::Core {

/// Shows the screens of each state. The screens are its descendants, and input locks keep touches from all of them.
class BaseInterfaceManager : public CoreInterfaceManager {
public:
    static void Describe(Engine::Fields<BaseInterfaceManager>& fields);
    static Engine::Ref<BaseInterfaceManager> Instance();

    Engine::Ref<BaseCanvas> CNV_SHOP() const { return m_CNV_SHOP; }

    /// Called with every new state: show its screens and hide the others.
    virtual void Load(State state) = 0;

protected:
    void OnCreate() override;

    Engine::Ref<BaseCanvas> m_CNV_MENU;
    Engine::Ref<BaseCanvas> m_CNV_INGAME;
    Engine::Ref<BaseCanvas> m_CNV_SETTINGS;
    Engine::Ref<BaseCanvas> m_CNV_COINS;
    Engine::Ref<BaseCanvas> m_CNV_SHOP;
};

}  // namespace Kestrune::Templates::Core
