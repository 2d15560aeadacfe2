#pragma once

#include "engine/core/Curve.h"
#include "engine/scene/RectTransform.h"
#include "foundation/wendle/ProtectedSingletonBehaviour.h"

namespace tarnwick::ZUB {

class UIPieceHolder;

/// The hands that teach the two gestures, on or under a canvas. A hand's pivot is its fingertip.
/// The static routines need the one in the scene; the caller waits for them.
class TutorialCanvas final : public Wendle::Patterns::ProtectedSingletonBehaviour<TutorialCanvas> {
public:
    static void Describe(Engine::Fields<TutorialCanvas>& fields);

    /// Hides the hands, and ends every tutorial that runs now or starts in the next two frames.
    static Engine::Routine KillAllTutorials();
    /// Shows a drag from the holder to `xOffset` world units beside the middle of the line, until a piece is picked up.
    static Engine::Routine PieceDropTutorial(Engine::Ref<UIPieceHolder> pieceHolder, float xOffset);
    /// Shows a tap on the holder's turn button for as long as that blinks.
    static Engine::Routine PieceRotationTutorial(Engine::Ref<UIPieceHolder> pieceHolder);

private:
    void OnCreate() override { StopHands(); }

    Engine::Routine Co_Drag(Engine::Vec3 from, Engine::Vec3 to);
    Engine::Routine Co_Tap(Engine::Vec3 button);
    void StopHands();
    Engine::Vec3 OnCanvas(Engine::Vec3 world) const;

    static inline bool s_PanicKill = false;

    Engine::Ref<Engine::RectTransform> m_MovingHand;
    Engine::Ref<Engine::RectTransform> m_RotatingHand;
    /// The ease of a tap, which moves the hand down along itself. One that rises and falls brings it back.
    Engine::Curve m_AnimationCurve = Engine::Curve::Linear();

    Engine::RoutineHandle m_HandRoutine;
};

}  // namespace tarnwick::ZUB
