/*
 * Builds a board of invented rivals around the player and plays the climb through it.
 * `Initialization` makes the rows once. `ComputePlayerScore` sets the score that decides the
 * target, and `LaunchRankUp` takes the phase from Idle through Lifted to ClosingGap. Scrolling
 * follows, in which `OnUpdate` moves the rows until `ReinsertPlayer` returns the phase to Idle.
 * The pool stays in order from the top row to the bottom one, and the climb relies on both of its
 * ends.
 */
#include "templates/leaderboard/LeaderboardController.h"

#include <ranges>

#include "engine/core/Errors.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "templates/leaderboard/LeaderboardArrow.h"
#include "templates/leaderboard/LeaderboardSoundController.h"
#include "templates/leaderboard/PseudonymGenerator.h"

namespace Kestrune::Leaderboard {

using namespace Engine;

namespace {

constexpr Vec3 LIFTED_SCALE{1.1f, 1.1f, 1.f};
constexpr float SCALE_DURATION = 0.5f;
constexpr float CLOSE_DURATION = 0.2f;
constexpr float REINSERT_DURATION = 1.f;
/// A curve that reaches zero must not keep the climb from ending.
constexpr float LEAST_SPEED_FACTOR = 0.05f;

float HeightOf(const TileDisplayer& tile) {
    return tile.GetTransform().LocalPosition().y;
}

void SetHeight(const TileDisplayer& tile, float y) {
    const Vec3 position = tile.GetTransform().LocalPosition();
    tile.GetTransform().SetLocalPosition({position.x, y, position.z});
}

}  // namespace

void LeaderboardController::Describe(Fields<LeaderboardController>& fields) {
    fields.Add("m_VerticalGroup", &LeaderboardController::m_VerticalGroup);
    fields.Add("m_SizeFilter", &LeaderboardController::m_SizeFilter);
    fields.Add("m_TileTemplate", &LeaderboardController::m_TileTemplate);
    fields.Add("m_TilePlayer", &LeaderboardController::m_TilePlayer);
    fields.Add("m_TilesParent", &LeaderboardController::m_TilesParent);
    fields.Add("m_PlayerTileTempParent", &LeaderboardController::m_PlayerTileTempParent);
    fields.Add("m_Flags", &LeaderboardController::m_Flags);
    fields.Add("m_TilePoolCount", &LeaderboardController::m_TilePoolCount);
    fields.Add("m_LocalTilePositionReplace", &LeaderboardController::m_LocalTilePositionReplace);
    fields.Add("m_TileHeight", &LeaderboardController::m_TileHeight);
    fields.Add("m_VisibleTileCount", &LeaderboardController::m_VisibleTileCount);
    fields.Add("m_TileClimpSpeed", &LeaderboardController::m_TileClimpSpeed);
    fields.Add("m_ClimbSpeedCurve", &LeaderboardController::m_ClimbSpeedCurve);
    fields.Add("m_TileScoreVariation", &LeaderboardController::m_TileScoreVariation);
    fields.Add("m_PlayerStartOffset", &LeaderboardController::m_PlayerStartOffset);
}

void LeaderboardController::Initialization() {
    // After the first run `m_TilePlayer` is the live row and no longer the template, so a second
    // run would copy that row.
    if (m_LeaderboardInterface) return;
    if (m_TileHeight <= 0.f || m_TileClimpSpeed <= 0.f || m_PlayerStartOffset < 1 ||
        m_TilePoolCount <= std::max(m_VisibleTileCount, m_PlayerStartOffset)) {
        throw ArgumentError("[Leaderboard] The board needs a row height, a speed, and more rows than it shows");
    }
    m_InitialTileSpeed = m_TileClimpSpeed;

    m_TilePlayer = Instantiate(m_TilePlayer, m_TilesParent);
    m_LeaderboardInterface = m_TilePlayer->GetComponent<ILeaderboard>();
    m_LeaderboardInterface->OnConnectLoseRank();
    const int rank = m_PreviousRank = m_LeaderboardInterface->GetRank();

    // With the defaults, a player ranked 50 takes row 14, between rivals 36 to 49 and 51 to 55. A
    // leader takes row 12, the top one of the 8 in view.
    const int playerRow = m_TilePoolCount - (rank > 1 ? m_PlayerStartOffset : m_VisibleTileCount);
    for (int row = 0; row < m_TilePoolCount; ++row) {
        if (row == playerRow) {
            // The player's row was created before the rivals, so it must move behind those made so
            // far to stand in its place.
            m_TilePlayer->GetTransform().SetAsLastSibling();
            m_TilePlayer->Initialization(rank, m_LeaderboardInterface->GetScore(), PLAYER_NAME, nullptr);
            SetPlayerArrow(LeaderboardArrow::Instance()->NullArrow());
        } else {
            TileDisplayer& rival = *m_TilePool.emplace_back(Instantiate(m_TileTemplate, m_TilesParent));
            // Near the top the ranks run below 1: for a player ranked 5, row 0 gets -9. The score
            // is filled in by `InventScores`.
            InitializeTile(rival, rank + row - playerRow, 0);
            rival.SetArrow(LeaderboardArrow::Instance()->GetRandomArrow());
        }
    }
    InventScores();
}

void LeaderboardController::InitializeTile(TileDisplayer& tile, int rank, int score) {
    const Ref<Sprite> flag = m_Flags.empty() ? nullptr : m_Flags[Random().Range(0, static_cast<int>(m_Flags.size()))];
    tile.Initialization(rank, score, PseudonymGenerator::Instance()->GetPseudonym(m_PseudonymId++), flag);
}

// Works from the bottom row up, each score building on the one below. For a player at 100 and a
// first step of 3, the lowest rival gets 100 - 3 * 6 = 82. The clamps hold those behind to 99 at
// most and those ahead to 101 at least, whatever the random steps add up to.
void LeaderboardController::InventScores() {
    const int playerScore = m_TilePlayer->Score();
    Ref<TileDisplayer> below;
    for (const Ref<TileDisplayer> tile : m_TilePool | std::views::reverse) {
        const int step = GetScoreVariation();
        const int score = below ? below->Score() + step : playerScore - step * m_PlayerStartOffset;
        const bool isBehind = tile->RankPosition() > m_TilePlayer->RankPosition();
        tile->SetScore(isBehind ? std::min(score, playerScore - 1) : std::max(score, playerScore + 1));
        below = tile;
    }
}

int LeaderboardController::GetScoreVariation() const {
    return Random().Range(m_TileScoreVariation.x, m_TileScoreVariation.y);
}

void LeaderboardController::ResetDefaultValue() {
    m_TargetRank.reset();
    m_TargetScore = -1;
    m_TileClimpSpeed = m_InitialTileSpeed;
}

void LeaderboardController::ComputePlayerScore() {
    // Comes first, because the last climb's target and halved speed would otherwise carry over.
    ResetDefaultValue();
    m_TilePlayer->SetScore(m_LeaderboardInterface->ComputeScore());
    m_TargetScore = m_LeaderboardInterface->GetScore();
    if (IsClimbing()) FindTarget();
}

void LeaderboardController::LaunchRankUp() {
    if (IsClimbing()) return;
    if (m_TilePlayer->RankPosition() <= 1) return OnTransitionFinished.Raise();

    // The last climb announces its end while its rows are still moving, so their final heights are
    // forced before new ones are worked out.
    FinishMoves();
    Layout::RebuildNow(m_VerticalGroup->GetRectTransform());
    // An enabled layout would set the rows' heights itself, against those that the climb gives
    // them.
    m_VerticalGroup->SetEnabled(false);
    m_SizeFilter->SetEnabled(false);

    m_Phase = Phase::Lifted;
    SetPlayerLifted(true);
    FindTarget();
    // The new place is one below the target: for a player at 50, a target of 49 gains nothing.
    // With no target yet the climb goes on, and `ReplaceTile` looks for one.
    if (m_TargetRank && *m_TargetRank + 1 >= m_TilePlayer->RankPosition()) return CancelMovement();
    OnExtractPlayerTile();
}

// The search starts at the bottom, so it stops at the nearest rival whom the player cannot pass.
// An equal score is passed.
void LeaderboardController::FindTarget() {
    for (const Ref<TileDisplayer> tile : m_TilePool | std::views::reverse) {
        if (tile->Score() > m_TargetScore) return SetEndPlayerRank(tile->RankPosition());
    }
}

void LeaderboardController::SetEndPlayerRank(int rank) {
    m_TargetRank = std::max(rank, 0);
    m_PlayerRankOnTargetTileFound = m_TilePlayer->RankPosition();
    // A near target is approached at half speed: from 50 to 45 is 5 ranks, less than the offset of
    // 6. Halving the initial speed keeps repeated calls from slowing it further.
    if (m_PlayerRankOnTargetTileFound - rank < m_PlayerStartOffset) m_TileClimpSpeed = m_InitialTileSpeed / 2.f;
}

void LeaderboardController::OnExtractPlayerTile() {
    if (m_Phase != Phase::Lifted) return;
    m_Phase = Phase::ClosingGap;
    for (const Ref<TileDisplayer> tile : m_TilePool) {
        if (tile->RankPosition() <= m_TilePlayer->RankPosition()) continue;
        // Behind a player at 50, rivals 51 to 55 move up and become 50 to 54. The ranks then run
        // without a gap, as the count in `PassBottomTile` needs.
        MoveTile(*tile, HeightOf(*tile) + m_TileHeight, CLOSE_DURATION);
        tile->SetRank(tile->RankPosition() - 1);
    }
    // A delayed call outlasts the popup's being hidden, which a routine would not.
    Invoke(
        [this] {
            // The tweens must be over before `OnUpdate` sets the same heights.
            FinishMoves();
            m_Phase = Phase::Scrolling;
            SetPlayerArrow(LeaderboardArrow::Instance()->UpArrow());
        },
        CLOSE_DURATION);
}

float LeaderboardController::ScrollSpeed() const {
    if (!m_TargetRank) return m_TileClimpSpeed;
    // Found at rank 50 with a target of 40, the progress at rank 45 is 0.5.
    const float progress = InverseLerp(static_cast<float>(m_PlayerRankOnTargetTileFound - *m_TargetRank), 0.f,
                                       static_cast<float>(m_TilePlayer->RankPosition() - *m_TargetRank));
    return m_TileClimpSpeed * std::max(m_ClimbSpeedCurve.Evaluate(progress), LEAST_SPEED_FACTOR);
}

void LeaderboardController::OnUpdate() {
    if (m_Phase != Phase::Scrolling) return;
    // One row at a time, so that the climb ends in the same place at any frame rate.
    float distance = ScrollSpeed() * Time::DeltaTime();
    // A frame of 300 units, with the bottom row 50 above the line and rows of 100, passes rows
    // after 50, 150 and 250 units and then scrolls the last 50.
    while (m_Phase == Phase::Scrolling) {
        const float toLine = std::max(HeightOf(*m_TilePool.back()) - m_LocalTilePositionReplace, 0.f);
        for (const Ref<TileDisplayer> tile : m_TilePool) SetHeight(*tile, HeightOf(*tile) - std::min(distance, toLine));
        if (distance < toLine) return;
        distance -= toLine;
        PassBottomTile();
    }
}

void LeaderboardController::PassBottomTile() {
    // The player is counted from the row that is leaving: 54 at the bottom gives 48.
    const int reached = m_TilePool.back()->RankPosition() - m_PlayerStartOffset;
    m_TilePlayer->SetRank(std::max(reached, 1));
    LeaderboardSoundController::Tick();
    // Must precede `ReplaceTile`, because the first place needs the bottom row: rivals 1 to 7
    // become 2 to 8 and fill the view below the player. Having no target by now also means the
    // first place.
    if (reached <= 1 && m_TargetRank.value_or(0) == 0) return ReinsertPlayer(0);

    ReplaceTile();
    if (m_TargetRank && reached <= *m_TargetRank) ReinsertPlayer(*m_TargetRank);
}

void LeaderboardController::ReplaceTile() {
    // Both references are to the rows and not to the deque's entries, so they outlast the pop and
    // the push.
    const TileDisplayer& top = *m_TilePool.front();
    TileDisplayer& tile = *m_TilePool.back();
    m_TilePool.pop_back();
    m_TilePool.push_front(tile);

    SetHeight(tile, HeightOf(top) + m_TileHeight);
    InitializeTile(tile, top.RankPosition() - 1, top.Score() + GetScoreVariation());
    if (!m_TargetRank && tile.Score() > m_TargetScore) SetEndPlayerRank(tile.RankPosition());
}

void LeaderboardController::ReinsertPlayer(int position) {
    m_Phase = Phase::Idle;
    // Must precede the moves: their heights are local to `m_TilesParent`, and setting the row down
    // kills its tweens.
    SetPlayerLifted(false);

    // The first place comes to rest at the top of the view.
    const int rowsUp = position == 0 ? m_VisibleTileCount - m_PlayerStartOffset + 1 : 0;
    // With the defaults this is 200 up for the first place. Elsewhere it is one row down, which
    // opens the gap for the player.
    const float shift = m_TileHeight * static_cast<float>(rowsUp - 1);
    // Worked out from the top row, because no row need have that rank.
    const TileDisplayer& top = *m_TilePool.front();
    const float targetHeight = HeightOf(top) - m_TileHeight * static_cast<float>(position - top.RankPosition());
    MoveTile(*m_TilePlayer, targetHeight + shift, REINSERT_DURATION).OnComplete(LeaderboardSoundController::Validate);
    for (const Ref<TileDisplayer> tile : m_TilePool) {
        // For position 45, the rivals from 46 on step down to make room, and the player becomes
        // 46.
        if (tile->RankPosition() <= position) continue;
        MoveTile(*tile, HeightOf(*tile) + shift, REINSERT_DURATION);
        tile->SetRank(tile->RankPosition() + 1);
    }

    const int rank = position + 1;
    m_TilePlayer->SetRank(rank);
    m_LeaderboardInterface->SetRank(rank);
    // From 50 to 46 this gives 4, and leaves 46 as the start of the next count.
    const int gained = std::exchange(m_PreviousRank, rank) - rank;
    m_LeaderboardInterface->SetLastRankUpSession(m_LeaderboardInterface->GetLastRankUpSession() + gained);
    OnTransitionFinished.Raise();
}

void LeaderboardController::CancelMovement() {
    SetPlayerArrow(LeaderboardArrow::Instance()->NullArrow());
    // Once the gap has begun to close, the player needs a place again: the pending start of the
    // scroll is called off, and the row goes in at the rank it shows. Before that no rival has
    // moved.
    if (m_Phase == Phase::ClosingGap || m_Phase == Phase::Scrolling) {
        CancelInvoke();
        FinishMoves();
        return ReinsertPlayer(m_TilePlayer->RankPosition() - 1);
    }
    m_Phase = Phase::Idle;
    SetPlayerLifted(false);
    OnTransitionFinished.Raise();
}

void LeaderboardController::SetPlayerLifted(bool lifted) {
    Transform& row = m_TilePlayer->GetTransform();
    const Ref<Transform> parent = lifted ? m_PlayerTileTempParent : m_TilesParent;
    if (row.Parent() == parent) return;
    row.SetParent(parent);
    KillTweens(row);
    TweenScale(row, lifted ? LIFTED_SCALE : Vec3(1.f), SCALE_DURATION);
}

Tween LeaderboardController::MoveTile(TileDisplayer& tile, float y, float duration) {
    return m_Moves.emplace_back(TweenLocalMoveY(tile.GetTransform(), y, duration));
}

void LeaderboardController::FinishMoves() {
    // The list is emptied before the loop, so a completion that adds a move cannot disturb it.
    for (const Tween& move : std::exchange(m_Moves, {})) move.Complete();
}

}  // namespace Kestrune::Leaderboard
