#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Sdk {

/// The running time of a rewarded card, with its bar and its seconds. It ignores the game's time scale.
class RewardCountdown : public Engine::Component {
public:
    static void Describe(Engine::Fields<RewardCountdown>& fields);

    Engine::Event<> OnFinished;

private:
    void OnCreate() override { StartRoutine(Co_Count()); }
    Engine::Routine Co_Count();

    float m_Duration = 3.f;  ///< Seconds.
    Engine::Ref<Engine::Image> m_Bar;
    Engine::Ref<Engine::Text> m_Seconds;
    std::vector<Engine::Ref<Engine::SceneObject>> m_WhilePlaying;
    std::vector<Engine::Ref<Engine::SceneObject>> m_OnceFinished;
};

}  // namespace Sdk
