#pragma once

#include <deque>
#include <functional>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"
#include "game/play/VictoryLine.h"

namespace tarnwick::ZUB {

class InGamePiece;

/// The well. It lays itself out from four numbers, with the floor's top at y 0 and its middle at x 0, and lets the
/// released pieces fall one at a time. The static methods concern the arena of the present level.
class Arena final : public Wendle::Patterns::ProtectedSingletonBehaviour<Arena> {
public:
    /// How far the walls rise above the arena's height.
    static constexpr float HEIGHT_OFFSET = 5.5f;
    static constexpr float TOP_WALL_WIDTH_OFFSET = 50.f;
    static constexpr float DOTTED_LINE_THICKNESS = 0.05f;
    static constexpr float WALL_THICKNESS = 0.7f;
    static constexpr float FLAT_WALL_HEIGHT = 20.f;

    static void Describe(Engine::Fields<Arena>& fields);

    /// The height at which a held piece waits, in the world.
    static float DropLineY() { return Instance()->m_PieceDropLine->Position().y; }
    static float WorldWidth();
    /// The middle of the victory line.
    static Engine::Ref<Engine::Transform> Center() { return Instance()->m_DottedLine; }
    /// Queues `action`, which starts the piece's fall, until the piece before is out of its way or at rest.
    static void DropPiece(Engine::Ref<InGamePiece> piece, std::function<void()> action);

    void Generate() { Generate(m_Width, m_Height, m_DottedLineHeight, m_DottedLineDelta); }
    /// The first three are in cells. The delta lowers the line by hundredths of a unit.
    void Generate(int width, int height, int dottedLineHeight, int dottedLineDelta);
    void RefreshAspect();

    /// At the end of the frame, puts a key into a random free cell under the line, if there is one.
    Engine::Routine Co_GenerateKey();

    Engine::Ref<VictoryLine> GetVictoryLine() const { return m_VictoryLine; }

private:
    struct QueuedDrop {
        Engine::Ref<InGamePiece> piece;
        std::function<void()> action;
    };

    void OnCreate() override;
    void OnUpdate() override;

    void PlaceWalls(float halfWidth, float wallHeight);
    void BuildFloor(int width);
    void PlaceLineAndGrid(float halfWidth, float height, int delta);
    bool HasRoomFor(const InGamePiece& next) const;
    std::vector<Engine::Vec2> FreeCells() const;

    static inline std::deque<QueuedDrop> s_PiecesToDrop;

    Engine::Ref<Engine::SpriteRenderer> m_WallBottom;  ///< Its polygon collider becomes the floor.
    Engine::Ref<Engine::SpriteRenderer> m_WallLeft;
    Engine::Ref<Engine::SpriteRenderer> m_WallRight;
    Engine::Ref<Engine::SpriteRenderer> m_WallTopLeft;
    Engine::Ref<Engine::SpriteRenderer> m_WallTopRight;
    Engine::Ref<Engine::Transform> m_PieceDropLine;
    Engine::Ref<Engine::Transform> m_DottedLine;  ///< Has the `VictoryLine`, and a line to each side as children.
    Engine::Ref<Engine::SpriteRenderer> m_FlatWallLeft;
    Engine::Ref<Engine::SpriteRenderer> m_FlatWallRight;
    Engine::Ref<Engine::SpriteRenderer> m_FlatWallBottom;
    Engine::Ref<Engine::SpriteRenderer> m_Grid;
    Engine::Ref<Engine::Transform> m_KeyHolder;
    /// What keeps a key out of a cell.
    Engine::LayerMask m_SolidLayers = Engine::LayerMask::Everything();
    int m_Width = 4;
    int m_Height = 3;
    int m_DottedLineHeight = 3;
    int m_DottedLineDelta = 2;

    Engine::Ref<VictoryLine> m_VictoryLine;
    Engine::Ref<InGamePiece> m_LastDroppedPiece;
};

}  // namespace tarnwick::ZUB
