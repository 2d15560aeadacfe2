/*
 * Works out how far the player has come in one row of levels and passes the result on to the row's
 * look and to its buttons. InitializeRow derives everything from the row's index and the last
 * completed level, so calling it again is enough to bring the row up to date.
 */
#include "game/ui/ChallengeLevelGroup.h"

#include "engine/core/Errors.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/ui/ChallengeLevelButton.h"

namespace tarnwick::ZUB::UI {

using namespace Engine;

void ChallengeLevelGroup::Describe(Fields<ChallengeLevelGroup>& fields) {
    fields.Add("m_Buttons", &ChallengeLevelGroup::m_Buttons);
    fields.Add("m_Gift", &ChallengeLevelGroup::m_Gift);
    fields.Add("m_BarBackground", &ChallengeLevelGroup::m_BarBackground);
    fields.Add("m_GiftBackground", &ChallengeLevelGroup::m_GiftBackground);
    fields.Add("m_UnreachableColor", &ChallengeLevelGroup::m_UnreachableColor);
    fields.Add("m_CurrentColor", &ChallengeLevelGroup::m_CurrentColor);
    fields.Add("m_CompletedColor", &ChallengeLevelGroup::m_CompletedColor);
    fields.Add("m_GiftOpenedSprite", &ChallengeLevelGroup::m_GiftOpenedSprite);
    fields.Add("m_GiftClosedSprite", &ChallengeLevelGroup::m_GiftClosedSprite);
}

void ChallengeLevelGroup::InitializeRow(int rowIndex) {
    const int length = static_cast<int>(m_Buttons.size());
    // The number of levels in the rows above, with rows counted from 0. In a row of four, row 1
    // holds levels 5 to 8: it is Unreachable up to 3 completed levels, Current from 4 to 7 and
    // Completed from 8.
    const int before = rowIndex * length;
    const int completed = Data::DataManager::PlayerData().LastCompletedChallengeLevel;
    const Status status = completed < before            ? Status::Unreachable
                          : completed < before + length ? Status::Current
                                                        : Status::Completed;
    SetCompletionStatus(status);
    for (int i = 0; i < length; ++i) m_Buttons[i]->Initialize(before + i + 1, status == Status::Unreachable);
}

// Changes only the bar and the gift. The buttons get their state from InitializeRow.
void ChallengeLevelGroup::SetCompletionStatus(Status status) {
    m_BarBackground->SetColor(ColorOf(status));
    m_GiftBackground->SetColor(ColorOf(status));
    m_Gift->SetSprite(status == Status::Completed ? m_GiftOpenedSprite : m_GiftClosedSprite);
}

Color ChallengeLevelGroup::ColorOf(Status status) const {
    switch (status) {
        case Status::Unreachable: return m_UnreachableColor;
        case Status::Current: return m_CurrentColor;
        case Status::Completed: return m_CompletedColor;
    }
    // Reached only by a value outside the enumeration, as each named status returns above.
    throw OutOfRangeError("status");
}

}  // namespace tarnwick::ZUB::UI
