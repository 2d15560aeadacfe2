#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "foundation/cheats/Cheat.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Kestrune::Cheats {

class CheatMenuCanvas;

/// One row of the menu. The menu calls `Initialize` and then `SetUp`, possibly before the row is first active.
class CheatMenuBase : public Engine::Component {
public:
    static void Describe(Engine::Fields<CheatMenuBase>& fields);

    virtual void Initialize(Engine::Ref<CheatMenuCanvas> menu, int index, const std::string& name);
    /// Takes what its kind needs from the attribute, which must be of that kind. It never calls the cheat.
    virtual void SetUp(const CheatAttributeBase& /*attribute*/) {}

protected:
    static Engine::Ref<Engine::Button> FirstButtonUnder(const Engine::SceneObject& object);

    void TriggerCheat(const CheatValue& value = {}) const;

private:
    Engine::Ref<Engine::Text> m_CheatName;
    Engine::Ref<CheatMenuCanvas> m_CheatMenu;
    int m_Index = 0;
};

}  // namespace Kestrune::Cheats
