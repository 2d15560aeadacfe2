#pragma once

#include "engine/ui/Text.h"
#include "foundation/data/ObjectPool.h"

namespace Kestrune::Pooling::Demo {

/// Shows how many copies of a pool are ready, and how many are out.
class PoolGauge final : public Engine::Component {
public:
    static void Describe(Engine::Fields<PoolGauge>& fields) {
        fields.Add("m_Pool", &PoolGauge::m_Pool);
        fields.Add("m_Available", &PoolGauge::m_Available);
        fields.Add("m_Busy", &PoolGauge::m_Busy);
    }

private:
    void OnLateUpdate() override {
        m_Available->SetText(std::to_string(m_Pool->AvailableCount()));
        m_Busy->SetText(std::to_string(m_Pool->BusyCount()));
    }

    Engine::Ref<ObjectPool> m_Pool;
    Engine::Ref<Engine::Text> m_Available;
    Engine::Ref<Engine::Text> m_Busy;
};

}  // namespace Kestrune::Pooling::Demo
