/*
 * Passes a parameterless call, such as one from a button, on to a shaker with the parameters set
 * in the fields. `m_Shaker` must be set before `Shake` is called.
 */
#pragma once

#include "widgets/effects/Shaker.h"

namespace Kestrune::Widgets::Demo {

class DEMO_Shaker : public Engine::Component {
public:
    static void Describe(Engine::Fields<DEMO_Shaker>& fields) {
        fields.Add("m_Shaker", &DEMO_Shaker::m_Shaker);
        fields.Add("m_ShakeParameters", &DEMO_Shaker::m_ShakeParameters);
    }

    void Shake() { m_Shaker->Shake(m_ShakeParameters); }

private:
    Engine::Ref<Shaker> m_Shaker;
    ShakeParameters m_ShakeParameters;
};

}  // namespace Kestrune::Widgets::Demo
