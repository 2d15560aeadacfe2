#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Kestrune::Leaderboard {

/// One row of the board.
class TileDisplayer final : public Engine::Component {
public:
    static constexpr const char* PREFIX_RANK = "#";

    static void Describe(Engine::Fields<TileDisplayer>& fields);

    /// The rows above rank 1 exist, but do not show.
    bool IsActive() const { return m_IsActive; }
    int RankPosition() const { return m_RankPosition; }
    int Score() const { return m_Score; }

    void Initialization(int rank, int score, std::string pseudonym, Engine::Ref<Engine::Sprite> flag);
    /// Never below 0.
    void SetScore(int score);
    void SetRank(int rank);
    void SetPseudonym(std::string pseudonym);
    /// A false handle shows nothing.
    void SetFlag(Engine::Ref<Engine::Sprite> flag);
    void SetArrow(Engine::Ref<Engine::Sprite> arrow);

private:
    Engine::Ref<Engine::Text> m_RankText;
    Engine::Ref<Engine::Text> m_ScoreText;
    Engine::Ref<Engine::Text> m_Pseudonym;
    Engine::Ref<Engine::Image> m_ClimbArrow;
    Engine::Ref<Engine::Image> m_Flag;
    Engine::Ref<Engine::SceneObject> m_Visual;

    int m_RankPosition = 0;
    int m_Score = 0;
    bool m_IsActive = true;
};

}  // namespace Kestrune::Leaderboard
