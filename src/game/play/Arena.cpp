/*
 * Lays out the well from its measures, paints it in the equipped palette, and lets queued pieces
 * fall one after another. `Generate` places the walls first, since the floor's collider and the
 * colours are worked out from where they stand. `DropPiece` merely queues; `OnUpdate` starts a
 * drop once the previous piece is out of the way. Keys are put at random into cells that nothing
 * solid touches.
 */
#include "game/play/Arena.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/data/DataManager.h"
#include "game/play/InGamePiece.h"

namespace tarnwick::ZUB {

using Data::DataManager;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr int CELL = Data::PieceData::BLOCKS_PER_CELL;
constexpr float DROP_LINE_ABOVE_WALLS = 4.4f;
/// How much less than its own height a piece must have fallen before the next may follow.
constexpr float DROP_QUEUE_SLACK = 1.5f;
/// How far the floor's blocks lie under the middle of the bottom wall, in thicknesses of that wall.
constexpr float FLOOR_SINK = 0.15f;
constexpr float DOTTED_LINE_STEP = 0.01f;
constexpr float DOTTED_LINE_DEPTH = 0.105f;
constexpr float GRID_DEPTH = 0.11f;
constexpr float GRID_TOP_MARGIN = 0.5f;
constexpr float KEY_CLEARANCE = 1.9f;

// The scale serves as the size, which `EdgeY` relies on when it works out a wall's edges.
void Place(Engine::Component& wall, Vec2 center, Vec2 size) {
    wall.GetTransform().SetLocalPosition({center, 0.f});
    wall.GetTransform().SetLocalScale({size, 1.f});
}

/// `center` is that of the right one.
void PlacePair(Engine::Component& left, Engine::Component& right, Vec2 center, Vec2 size) {
    Place(left, {-center.x, center.y}, size);
    Place(right, center, size);
}

/// The world y of a wall's top for a `side` of 1, and of its bottom for -1.
float EdgeY(const Engine::Component& wall, float side) {
    return wall.GetTransform().Position().y + side * wall.GetTransform().WorldScale().y / 2.f;
}

}  // namespace

void Arena::Describe(Engine::Fields<Arena>& fields) {
    fields.Add("m_WallBottom", &Arena::m_WallBottom);
    fields.Add("m_WallLeft", &Arena::m_WallLeft);
    fields.Add("m_WallRight", &Arena::m_WallRight);
    fields.Add("m_WallTopLeft", &Arena::m_WallTopLeft);
    fields.Add("m_WallTopRight", &Arena::m_WallTopRight);
    fields.Add("m_PieceDropLine", &Arena::m_PieceDropLine);
    fields.Add("m_DottedLine", &Arena::m_DottedLine);
    fields.Add("m_FlatWallLeft", &Arena::m_FlatWallLeft);
    fields.Add("m_FlatWallRight", &Arena::m_FlatWallRight);
    fields.Add("m_FlatWallBottom", &Arena::m_FlatWallBottom);
    fields.Add("m_Grid", &Arena::m_Grid);
    fields.Add("m_KeyHolder", &Arena::m_KeyHolder);
    fields.Add("m_SolidLayers", &Arena::m_SolidLayers);
    // `MakeLevelTemplate` overrides the width and both heights by these names, so a rename has to
    // be made there too.
    fields.Add("m_Width", &Arena::m_Width);
    fields.Add("m_Height", &Arena::m_Height);
    fields.Add("m_DottedLineHeight", &Arena::m_DottedLineHeight);
    fields.Add("m_DottedLineDelta", &Arena::m_DottedLineDelta);
}

void Arena::OnCreate() {
    m_VictoryLine = m_DottedLine->GetComponent<VictoryLine>();
    // The queue is static and outlives an arena, so drops left from an earlier one must go.
    s_PiecesToDrop.clear();
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &Arena::RefreshAspect);
}

float Arena::WorldWidth() {
    return static_cast<float>(CELL * Instance()->m_Width);
}

// The order counts: `BuildFloor` divides by the scale that `PlaceWalls` gives the bottom wall, and
// `RefreshAspect` reads the positions of the walls.
void Arena::Generate(int width, int height, int dottedLineHeight, int dottedLineDelta) {
    // A width in cells equals half the width in blocks as long as a cell is 2 blocks wide.
    const auto halfWidth = static_cast<float>(width);
    const float wallHeight = static_cast<float>(CELL * height) + HEIGHT_OFFSET;
    PlaceWalls(halfWidth, wallHeight);
    m_PieceDropLine->SetLocalPosition({0.f, wallHeight + DROP_LINE_ABOVE_WALLS, 0.f});
    BuildFloor(width);
    PlaceLineAndGrid(halfWidth, static_cast<float>(CELL * dottedLineHeight), dottedLineDelta);
    RefreshAspect();
}

// The floor's surface is at y 0 and the side walls' inner faces are at plus and minus `halfWidth`.
// The ledges begin at the outer faces and end level with the wall tops; the flat walls fill the
// space beneath them, and the flat bottom joins on below.
void Arena::PlaceWalls(float halfWidth, float wallHeight) {
    constexpr float HALF_THICKNESS = WALL_THICKNESS / 2.f;
    const float outerWidth = 2.f * (halfWidth + WALL_THICKNESS);
    const float ledgeWidth = halfWidth + TOP_WALL_WIDTH_OFFSET + 1.f;
    const float ledgeX = (outerWidth + ledgeWidth) / 2.f;

    Place(*m_WallBottom, {0.f, -HALF_THICKNESS}, {outerWidth, WALL_THICKNESS});
    PlacePair(*m_WallLeft, *m_WallRight, {halfWidth + HALF_THICKNESS, wallHeight / 2.f}, {WALL_THICKNESS, wallHeight});
    PlacePair(*m_WallTopLeft, *m_WallTopRight, {ledgeX, wallHeight - HALF_THICKNESS}, {ledgeWidth, WALL_THICKNESS});
    PlacePair(*m_FlatWallLeft, *m_FlatWallRight, {ledgeX, wallHeight / 2.f - WALL_THICKNESS}, {ledgeWidth, wallHeight});
    Place(*m_FlatWallBottom, {0.f, -FLAT_WALL_HEIGHT / 2.f - WALL_THICKNESS},
          {outerWidth + 2.f * ledgeWidth, FLAT_WALL_HEIGHT});
}

// A row of block outlines on the whole numbers, so that a piece's blocks slide into the grooves between them.
void Arena::BuildFloor(int width) {
    using Collider = Engine::PolygonCollider2D;
    const Vec2 wallSize = m_WallBottom->GetTransform().LocalScale();
    const Collider& block = *DataManager::BlockTemplate()->GetComponent<Collider>();

    std::vector<Collider::Path> bumps;
    // Both ends count, so a width of 6 gives 13 outlines, from -6 to 6.
    for (int x = -width; x <= width; ++x) {
        for (Collider::Path path : block.Paths()) {
            // The wall's scale stretches its collider, so the points are divided by it first to
            // come out at block size. `path` is a copy, which leaves the block template as it was.
            for (Vec2& point : path) point = (point + Vec2(x, 0)) / wallSize - Vec2(0.f, FLOOR_SINK);
            bumps.push_back(std::move(path));
        }
    }
    // Replaces the former outlines, so generating again does not pile them up.
    m_WallBottom->GetComponent<Collider>()->SetPaths(std::move(bumps));
}

void Arena::PlaceLineAndGrid(float halfWidth, float height, int delta) {
    // Each unit of `delta` lowers the line by a hundredth: 50 puts it half a unit down.
    const float lineY = height + DOTTED_LINE_THICKNESS - DOTTED_LINE_STEP * static_cast<float>(delta);
    m_DottedLine->SetLocalPosition({0.f, lineY, DOTTED_LINE_DEPTH});
    // The two children each draw one half, so they get opposite ends.
    m_DottedLine->Child(0).GetComponent<Engine::LineRenderer>()->SetPosition(1, {-halfWidth, 0.f, 0.f});
    m_DottedLine->Child(1).GetComponent<Engine::LineRenderer>()->SetPosition(1, {halfWidth, 0.f, 0.f});

    const float gridHeight = height - GRID_TOP_MARGIN;
    // Centred at half its height, so the grid stands on the floor and ends `GRID_TOP_MARGIN` below
    // the line's nominal height.
    m_Grid->GetTransform().SetLocalPosition({0.f, gridHeight / 2.f, GRID_DEPTH});
    m_Grid->GetTransform().SetLocalScale({2.f * halfWidth, gridHeight, 0.f});
}

void Arena::RefreshAspect() {
    const Data::ArtPalette& palette = *DataManager::EquippedArtPalette();
    // Read back from the wall that `PlaceWalls` set, because this also runs on `OnSkinEquipped`,
    // when the measures given to `Generate` are not at hand.
    const float halfWidth = m_WallRight->GetTransform().LocalPosition().x - WALL_THICKNESS / 2.f;

    for (const auto& flat : {m_FlatWallLeft, m_FlatWallRight, m_FlatWallBottom}) {
        flat->Object().SetActive(palette.HasPlainWall);
    }
    // Set on the shared material, so it reaches whatever else uses that material.
    m_FlatWallLeft->SharedMaterial()->SetColor(palette.PlainWallColor);
    m_WallTopLeft->SetEnabled(palette.HasPlainWall);
    m_WallTopRight->SetEnabled(palette.HasPlainWall);

    Engine::Material& wall = *m_WallLeft->SharedMaterial();
    wall.SetColor("_ColorBottom", palette.WallBottomColor);
    wall.SetColor("_ColorTop", palette.WallTopColor);
    wall.SetFloat("_YBottom", EdgeY(*m_WallBottom, -1.f));
    // Reads just the transform, so it holds even when the palette has the ledge switched off.
    wall.SetFloat("_YTop", EdgeY(*m_WallTopLeft, 1.f));
    wall.SetFloat("_HalfWidth", halfWidth);
    wall.SetFloat("_HasLedges", palette.HasPlainWall ? 1.f : 0.f);

    m_Grid->Object().SetActive(palette.HasGrid);
    m_Grid->SharedMaterial()->SetColor(palette.GridColor);
    m_Grid->SharedMaterial()->SetFloat("_HalfWidth", halfWidth);
}

// `action` does not run here but in a later `OnUpdate`, and not at all if the piece is destroyed
// while it waits.
void Arena::DropPiece(Engine::Ref<InGamePiece> piece, std::function<void()> action) {
    s_PiecesToDrop.push_back({piece, std::move(action)});
}

void Arena::OnUpdate() {
    // Comes before the front piece is looked at, since a queued piece may be gone by now.
    std::erase_if(s_PiecesToDrop, [](const QueuedDrop& drop) { return !drop.piece; });
    if (s_PiecesToDrop.empty() || !HasRoomFor(*s_PiecesToDrop.front().piece)) return;

    // Taken out of the queue before the action runs, so the action may queue further pieces. At
    // most one drop starts per update.
    const QueuedDrop drop = std::move(s_PiecesToDrop.front());
    s_PiecesToDrop.pop_front();
    m_LastDroppedPiece = drop.piece;
    drop.action();
}

// There is room at once when no piece was dropped yet, or the last one is gone or lies still.
// Otherwise both tests below must pass.
bool Arena::HasRoomFor(const InGamePiece& next) const {
    if (!m_LastDroppedPiece || m_LastDroppedPiece->IsStill()) return true;

    const float dropLine = DropLineY();
    const float fallen = dropLine - m_LastDroppedPiece->GetCenter().y;
    // A last piece 4 high must have its centre more than 2.5 below the drop line.
    if (fallen <= static_cast<float>(m_LastDroppedPiece->ActualHeight()) - DROP_QUEUE_SLACK) return false;

    // Pieces that start inside each other stay tangled, and a tall one reaches further down than the rule above allows.
    const float nextBottom = dropLine - static_cast<float>(next.ActualHeight()) / 2.f;
    // Compares the top of each block of the last piece with the bottom of the next, whose centre
    // is taken to be on the drop line.
    return std::ranges::all_of(m_LastDroppedPiece->Blocks(), [&](const PieceBlock& block) {
        return block.Rigidbody->Position().y + PieceBlock::HALF_BLOCK_SIZE < nextBottom;
    });
}

Engine::Routine Arena::Co_GenerateKey() {
    const Engine::Ref<Arena> self = this;
    co_await Engine::EndOfFrame();
    // The arena may be destroyed during the wait, so this check must precede any use of its
    // members.
    if (!self) co_return;

    const std::vector<Vec2> cells = FreeCells();
    // A full well gets no key; there would be no index to draw below.
    if (cells.empty()) co_return;
    const auto cell = static_cast<std::size_t>(Engine::Random().Range(0, static_cast<int>(cells.size())));
    Engine::Instantiate(DataManager::CollectibleKeyTemplate(), {cells[cell], 0.f}, Engine::Quat(), m_KeyHolder);
}

// Tries the middle of each cell below the victory line, row by row. With cells of 2 blocks and a
// width of 6, x takes the values -5, -3, -1, 1, 3 and 5.
std::vector<Vec2> Arena::FreeCells() const {
    std::vector<Vec2> cells;
    for (int y = 1; y < CELL * m_DottedLineHeight; y += CELL) {
        for (int x = 1 - m_Width; x < m_Width; x += CELL) {
            // The box is slightly smaller than a cell of 2 blocks, so a piece that just touches
            // the cell's edge does not block it.
            if (!Engine::Physics2D::OverlapBox({x, y}, Vec2(KEY_CLEARANCE), m_SolidLayers)) cells.emplace_back(x, y);
        }
    }
    return cells;
}

}  // namespace tarnwick::ZUB
