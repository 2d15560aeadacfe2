#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"
#include "templates/leaderboard/ILeaderboard.h"
#include "templates/leaderboard/TileDisplayer.h"

namespace Engine {
class ContentSizeFitter;
class VerticalLayoutGroup;
}  // namespace Engine

namespace Kestrune::Leaderboard {

/// Keeps the rows, and plays the climb: the player's row lifts out, the rivals close the gap and scroll down past it,
/// and it drops into its new place. A row that leaves at the bottom comes back at the top as a better rival, so a
/// handful of rows serve any distance.
///
/// The rows' parent has its pivot at the bottom of the view, and `m_LocalTilePositionReplace` lies one and a half rows
/// below that.
class LeaderboardController final : public Engine::Component {
public:
    static constexpr const char* PLAYER_NAME = "YOU";

    /// Every `LaunchRankUp` ends in this, whether or not a rank was gained.
    static inline Engine::Event<> OnTransitionFinished;

    static void Describe(Engine::Fields<LeaderboardController>& fields);

    /// Builds the board around the player's rank and score, once.
    void Initialization();

    /// Has the game add its new points. They decide where the next climb ends, or the one under way.
    void ComputePlayerScore();
    /// Does nothing while a climb is under way.
    void LaunchRankUp();
    /// Ends the climb at the rank that it has reached.
    void CancelMovement();
    bool IsClimbing() const { return m_Phase != Phase::Idle; }

    /// Closes the gap that the player's row has left, and then starts the scroll.
    void OnExtractPlayerTile();
    /// Forgets the target.
    void ResetDefaultValue();
    /// The rank from which the next climb counts the ranks gained.
    void SetPreviousRank(int rank) { m_PreviousRank = rank; }
    void SetPlayerArrow(Engine::Ref<Engine::Sprite> arrow) { m_TilePlayer->SetArrow(arrow); }
    /// A random step between two rivals' scores.
    int GetScoreVariation() const;

private:
    enum class Phase { Idle, Lifted, ClosingGap, Scrolling };

    void OnUpdate() override;

    void InitializeTile(TileDisplayer& tile, int rank, int score);
    void InventScores();

    void FindTarget();
    void SetEndPlayerRank(int rank);
    float ScrollSpeed() const;
    void PassBottomTile();
    void ReplaceTile();
    void ReinsertPlayer(int position);
    void SetPlayerLifted(bool lifted);
    Engine::Tween MoveTile(TileDisplayer& tile, float y, float duration);
    void FinishMoves();

    Engine::Ref<Engine::VerticalLayoutGroup> m_VerticalGroup;
    Engine::Ref<Engine::ContentSizeFitter> m_SizeFilter;
    Engine::Ref<TileDisplayer> m_TileTemplate;
    Engine::Ref<TileDisplayer> m_TilePlayer;  ///< Its template until the board is built.
    Engine::Ref<Engine::Transform> m_TilesParent;
    Engine::Ref<Engine::Transform> m_PlayerTileTempParent;
    std::vector<Engine::Ref<Engine::Sprite>> m_Flags;
    int m_TilePoolCount = 20;  ///< With the player's row.
    float m_LocalTilePositionReplace = -150.f;
    float m_TileHeight = 100.f;
    int m_VisibleTileCount = 8;
    float m_TileClimpSpeed = 3000.f;  ///< Units a second.
    Engine::Curve m_ClimbSpeedCurve;  ///< A factor of the speed, from 0 where the target is found to 1 at the target.
    Engine::Vec2i m_TileScoreVariation{2, 5};  ///< The second is excluded.
    int m_PlayerStartOffset = 6;               ///< The player's row, counted from the bottom.

    Engine::Ref<ILeaderboard> m_LeaderboardInterface;
    std::deque<Engine::Ref<TileDisplayer>> m_TilePool;  ///< The rivals, top first.
    std::vector<Engine::Tween> m_Moves;
    Phase m_Phase = Phase::Idle;
    std::optional<int> m_TargetRank;  ///< Of the rival just above the player's new place; 0 for the first place.
    int m_TargetScore = -1;
    int m_PreviousRank = 0;
    int m_PlayerRankOnTargetTileFound = 0;
    int m_PseudonymId = 0;
    float m_InitialTileSpeed = 0.f;
};

}  // namespace Kestrune::Leaderboard
