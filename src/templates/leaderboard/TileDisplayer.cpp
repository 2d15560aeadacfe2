/*
 * Writes a player's rank, score, pseudonym and flag into the texts and images of a row.
 * `Initialization` passes each value to its setter, and these can also be called alone later, as
 * the arrow's must be. The widgets come from the described fields and have to be set before the
 * first call.
 */
#include "templates/leaderboard/TileDisplayer.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Kestrune::Leaderboard {

using namespace Engine;

namespace {

void ShowSprite(Image& image, Ref<Sprite> sprite) {
    image.SetSprite(sprite);
    image.SetEnabled(static_cast<bool>(sprite));
}

}  // namespace

void TileDisplayer::Describe(Fields<TileDisplayer>& fields) {
    fields.Add("m_RankText", &TileDisplayer::m_RankText);
    fields.Add("m_ScoreText", &TileDisplayer::m_ScoreText);
    fields.Add("m_Pseudonym", &TileDisplayer::m_Pseudonym);
    fields.Add("m_ClimbArrow", &TileDisplayer::m_ClimbArrow);
    fields.Add("m_Flag", &TileDisplayer::m_Flag);
    fields.Add("m_Visual", &TileDisplayer::m_Visual);
}

void TileDisplayer::Initialization(int rank, int score, std::string pseudonym, Ref<Sprite> flag) {
    SetScore(score);
    SetRank(rank);
    SetPseudonym(std::move(pseudonym));
    SetFlag(flag);
}

void TileDisplayer::SetScore(int score) {
    // The clamped value is both stored and shown: -5 reads back as 0 and appears as "0".
    m_Score = std::max(score, 0);
    m_ScoreText->SetText(std::to_string(m_Score));
}

void TileDisplayer::SetRank(int rank) {
    m_RankPosition = rank;
    m_RankText->SetText(PREFIX_RANK + std::to_string(rank));
    // Rank 0 or less still gets its text, such as "#0", but hides the visual. A later positive
    // rank shows it again.
    m_IsActive = rank > 0;
    m_Visual->SetActive(m_IsActive);
}

void TileDisplayer::SetPseudonym(std::string pseudonym) {
    m_Pseudonym->SetText(std::move(pseudonym));
}

void TileDisplayer::SetFlag(Ref<Sprite> flag) {
    ShowSprite(*m_Flag, flag);
}

void TileDisplayer::SetArrow(Ref<Sprite> arrow) {
    ShowSprite(*m_ClimbArrow, arrow);
}

}  // namespace Kestrune::Leaderboard
