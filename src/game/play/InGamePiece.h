#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerEvents.h"
#include "game/play/PieceMesh.h"
#include "game/play/SoftBody.h"

namespace tarnwick::ZUB {

/// What the player plays with. It waits small in the panel, where it can be turned; one finger carries it up to the
/// drop line; released there it joins the arena's queue, and then falls as a soft body. Released lower, it goes back.
///
/// A piece that a level places in advance has its shape from the start and falls at once, unless it is a hint ghost.
/// The piece's own object never moves: the parent of its blocks does.
class InGamePiece final : public Engine::Component,
                          public Engine::PointerDownHandler,
                          public Engine::DragHandler,
                          public Engine::PointerUpHandler {
public:
    using Block = PieceBlock;

    static constexpr float STILLNESS_DISTANCE = 0.035f;
    static constexpr float STILLNESS_DURATION = 0.3f;
    static constexpr float IN_UI_SIZE_FACTOR = 0.45f;
    static constexpr float PICKED_UP_SIZE_FACTOR = 0.75f;
    /// A held piece floats above the finger by half its height, or half of this.
    static constexpr float PICKED_UP_MIN_HEIGHT = 5.5f;

    /// A released piece has begun to fall.
    static inline Engine::Event<> OnPieceDropped;
    /// A piece was picked up.
    static inline Engine::Event<> OnPieceDragged;
    static inline Engine::Event<> OnPieceRotated;
    /// The first pick-up or turn since `StaticInitialization`.
    static inline Engine::Event<> OnFirstPlayerAction;
    static inline bool IsFirstPlayerAction = false;

    static void Describe(Engine::Fields<InGamePiece>& fields);
    static void StaticInitialization() { IsFirstPlayerAction = true; }

    /// Builds a piece that was created without a shape, with its physics off. Call it once.
    void Initialize(Engine::Ref<Data::PieceData> data, Data::PieceRotation rotation, bool isUI);
    /// Becomes its own mirror image about its parent's origin. Call it before the piece is built.
    void Mirror();

    void EnablePhysics(bool physicsEnabled);
    void SetScale(float scaleFactor, bool instant);
    /// Offers or hides a piece that is still in the panel.
    void SetAsActiveBatch(bool active);
    /// A quarter turn clockwise.
    void Rotate90();

    Engine::Ref<Data::PieceData> Shape() const { return m_PieceData; }
    Data::PieceRotation Rotation() const { return m_Rotation; }
    /// In blocks, as it is turned now.
    int ActualWidth() const;
    int ActualHeight() const;
    std::span<const Block> Blocks() const { return m_Body.Blocks(); }
    Engine::Vec3 GetCenter() const { return {m_Body.Center(), 0.f}; }

    /// Placed in advance, held at the drop line, or released there.
    bool IsInScene() const { return m_IsInScene; }
    bool IsHint() const { return m_IsHint; }
    bool IsDropped() const { return m_PhysicsEnabled; }
    /// Its first block has kept within `STILLNESS_DISTANCE` of one point for `STILLNESS_DURATION`.
    bool IsStill() const { return m_StillnessClock < 0.f; }

    void OnPointerDown(const Engine::PointerData& pointer) override;
    void OnDrag(const Engine::PointerData& pointer) override;
    void OnPointerUp(const Engine::PointerData& pointer) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Initialize();
    void RefreshAspect();
    static void NoteFirstAction();

    Engine::Vec2 LiftedPoint(const Engine::PointerData& pointer) const;
    void ReleaseInScene();
    void Drop();
    bool OverlapsThePile() const;
    void ReturnToHolder();
    void EndDragging();

    void FollowTarget();
    void UpdateWobble();
    void UpdateStillness();
    void UpdateTrail();

    Engine::Ref<Engine::MeshFilter> m_MeshFilter;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    Engine::Ref<Engine::Transform> m_RigidbodiesParent;
    Engine::Ref<Engine::LineRenderer> m_Trail;
    Engine::Ref<Engine::Collider2D> m_SelectionBox;
    Engine::Ref<Data::PieceData> m_PieceData;
    Data::PieceRotation m_Rotation = Data::PieceRotation::_0;
    bool m_IsHint = false;
    Wobble m_Wobble;

    SoftBody m_Body;
    PieceMesh m_Mesh;
    bool m_IsInScene = false;
    bool m_IsDragging = false;       ///< Held, or waiting in the drop queue.
    std::optional<int> m_PointerId;  ///< The finger that holds it.
    Engine::Vec3 m_TargetTweenedPosition;
    bool m_PhysicsEnabled = false;
    Engine::Vec2 m_LastRecordedPosition;
    float m_StillnessClock = 0.f;
    Engine::Tween m_ScaleTween;
    Engine::Tween m_TurnTween;
    Engine::Tween m_ReturnTween;
};

}  // namespace tarnwick::ZUB
