/*
 * Declares a row that derives its state from the player's progress and hands each of its buttons a
 * level number.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace tarnwick::ZUB::UI {

class ChallengeLevelButton;

/// One row of the challenge menu: four levels and the gift for finishing them.
class ChallengeLevelGroup : public Engine::Component {
public:
    // A row is Current as soon as the one before it is finished, even with none of its own levels
    // done.
    enum class Status { Unreachable, Current, Completed };

    static void Describe(Engine::Fields<ChallengeLevelGroup>& fields);

    void InitializeRow(int rowIndex);
    void SetCompletionStatus(Status status);

private:
    Engine::Color ColorOf(Status status) const;

    // In the order of their numbers. Their count is also taken as the length of every earlier row.
    std::vector<Engine::Ref<ChallengeLevelButton>> m_Buttons;
    Engine::Ref<Engine::Image> m_Gift;
    Engine::Ref<Engine::Image> m_BarBackground;
    Engine::Ref<Engine::Image> m_GiftBackground;
    Engine::Color m_UnreachableColor = Engine::Color::White();
    Engine::Color m_CurrentColor = Engine::Color::White();
    Engine::Color m_CompletedColor = Engine::Color::White();
    Engine::Ref<Engine::Sprite> m_GiftOpenedSprite;
    Engine::Ref<Engine::Sprite> m_GiftClosedSprite;
};

}  // namespace tarnwick::ZUB::UI
