/*
 * Carries a piece from its holder into the well. Pointer events only set a target, a scale and
 * whether the piece is in the scene, and the update moves it towards that target. On release it
 * goes home or into the arena's queue, and it goes on hanging at its target until the queue runs
 * its drop, which turns physics on and ends the dragging. Position, scale and turn belong to the
 * bodies' parent, and the mesh is fitted to the blocks each frame.
 */
#include "game/play/InGamePiece.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "game/data/DataManager.h"
#include "game/data/ZUBSoundEvents.h"
#include "game/play/Arena.h"
#include "game/play/Level.h"
#include "presentation/feedback/HapticsEngine.h"
#include "presentation/feedback/SoundEngine.h"

namespace tarnwick::ZUB {

using Data::DataManager;
using Engine::Vec2;
using Engine::Vec3;

namespace {

constexpr float SCALE_DURATION = 0.15f;
constexpr float RETURN_DURATION = 0.15f;
constexpr float TURN_DURATION = 0.12f;
/// The share of the way to its target height that a held piece makes up in a second, at its present pace.
constexpr float RISE_RATE = 15.f;
constexpr float TRAIL_DEPTH = 0.1f;

Vec3 AnglesOf(Data::PieceRotation rotation) {
    return {0.f, 0.f, static_cast<float>(Degrees(rotation))};
}

}  // namespace

void InGamePiece::Describe(Engine::Fields<InGamePiece>& fields) {
    fields.Add("m_MeshFilter", &InGamePiece::m_MeshFilter);
    fields.Add("m_MeshRenderer", &InGamePiece::m_MeshRenderer);
    fields.Add("m_RigidbodiesParent", &InGamePiece::m_RigidbodiesParent);
    fields.Add("m_Trail", &InGamePiece::m_Trail);
    fields.Add("m_SelectionBox", &InGamePiece::m_SelectionBox);
    fields.Add("m_PieceData", &InGamePiece::m_PieceData);
    fields.Add("m_Rotation", &InGamePiece::m_Rotation);
    fields.Add("m_IsHint", &InGamePiece::m_IsHint);
    fields.Add("m_Wobble", &InGamePiece::m_Wobble);
}

void InGamePiece::OnCreate() {
    Data::PlayerData::OnSkinEquipped.Subscribe(this, &InGamePiece::RefreshAspect);
    // A piece without data stays disabled until it is initialized with some. One that has its data
    // already, such as a hint, is built at once as part of the scene.
    if (!m_PieceData) return SetEnabled(false);

    Initialize(m_PieceData, m_Rotation, false);
    EnablePhysics(!m_IsHint);
}

void InGamePiece::Initialize(Engine::Ref<Data::PieceData> data, Data::PieceRotation rotation, bool isUI) {
    m_PieceData = data;
    m_Rotation = rotation;
    SetScale(isUI ? IN_UI_SIZE_FACTOR : 1.f, true);
    m_IsInScene = !isUI;
    m_SelectionBox->SetEnabled(isUI);
    Initialize();
}

// The order counts: the parent is turned before the blocks are built on it, the mesh needs those
// blocks, and the colour needs the mesh.
void InGamePiece::Initialize() {
    m_RigidbodiesParent->SetLocalEulerAngles(AnglesOf(m_Rotation));
    m_Body.Build(*m_PieceData, GetTransform(), *m_RigidbodiesParent);
    m_Mesh.Build(*m_PieceData, Blocks());
    m_MeshFilter->SetSharedMesh(m_Mesh.GetMesh());
    m_MeshRenderer->SetSharedMaterial(m_IsHint ? DataManager::HintedPieceMaterial() : DataManager::PieceMaterial());
    RefreshAspect();
    SetEnabled(true);
}

void InGamePiece::Mirror() {
    MirrorShape(m_PieceData, m_Rotation);
    // Flipped about the parent's middle: 1.5 becomes -1.5, and the height stays.
    GetTransform().SetLocalPosition(GetTransform().LocalPosition() * Vec3(-1.f, 1.f, 1.f));
}

void InGamePiece::RefreshAspect() {
    if (!m_PieceData) return;
    const Data::ArtPalette& palette = *DataManager::EquippedArtPalette();
    const auto texture = palette.GetPieceTexture(*m_PieceData);
    // Without a texture a white pixel stands in, so the piece shows its plain colour.
    m_MeshRenderer->Properties().SetTexture(Engine::PropertyId::MainTexture(),
                                            texture ? texture : DataManager::WhitePixelTexture());
    m_Mesh.SetColor(palette.GetPieceColor(*m_PieceData));
    m_Trail->SharedMaterial()->SetColor(palette.PieceTrailColor);
}

void InGamePiece::EnablePhysics(bool physicsEnabled) {
    m_PhysicsEnabled = physicsEnabled;
    m_Body.EnablePhysics(physicsEnabled);
    // Hanging at the drop line does not count as having come to rest.
    if (physicsEnabled) m_StillnessClock = STILLNESS_DURATION;
}

void InGamePiece::SetScale(float scaleFactor, bool instant) {
    // Stopped first, or the old tween would go on writing the scale against the new one.
    m_ScaleTween.Kill();
    if (instant) {
        m_RigidbodiesParent->SetLocalScale(scaleFactor);
    } else {
        m_ScaleTween = Engine::TweenScale(m_RigidbodiesParent, scaleFactor, SCALE_DURATION);
    }
}

void InGamePiece::SetAsActiveBatch(bool active) {
    // A piece in the scene has left its batch, and must stay visible whichever batch is active.
    if (m_IsInScene) return;
    m_MeshRenderer->SetEnabled(active);
    m_SelectionBox->SetEnabled(active);
}

void InGamePiece::Rotate90() {
    m_Rotation = TurnedClockwise(m_Rotation);
    // Quick taps finish the turn before at once, so each turn starts from a whole quarter. The
    // field above has already changed, and sizes read during the tween are those of the new
    // rotation.
    m_TurnTween.Complete();
    m_TurnTween = Engine::TweenLocalRotate(m_RigidbodiesParent, AnglesOf(m_Rotation), TURN_DURATION)
                      .SetEase(Engine::Ease::Linear);
    OnPieceRotated.Raise();
    NoteFirstAction();
}

int InGamePiece::ActualWidth() const {
    // A piece whose data is 4 wide and 2 high is 2 wide and 4 high when sideways.
    return IsSideways(m_Rotation) ? m_PieceData->Height() : m_PieceData->Width();
}

int InGamePiece::ActualHeight() const {
    return IsSideways(m_Rotation) ? m_PieceData->Width() : m_PieceData->Height();
}

void InGamePiece::NoteFirstAction() {
    // Picking up and turning both count, and the flag falls before the event, so only the first of
    // them raises it.
    if (std::exchange(IsFirstPlayerAction, false)) OnFirstPlayerAction.Raise();
}

void InGamePiece::OnPointerDown(const Engine::PointerData& pointer) {
    // A released piece stays marked as in the scene, which keeps it from being picked up again.
    // One on its way back to the holder can be caught, so its tween is stopped below.
    if (m_IsInScene || m_IsDragging) return;
    m_IsDragging = true;
    m_PointerId = pointer.pointerId;
    m_ReturnTween.Kill();
    SetScale(PICKED_UP_SIZE_FACTOR, false);
    m_TargetTweenedPosition = {LiftedPoint(pointer), m_RigidbodiesParent->Position().z};
    UpdateTrail();

    Wendle::Sound::SoundEngine::PlayEvent(Audio::ZUBSoundEvents::PiecePickup);
    Wendle::Haptics::HapticsEngine::LightImpact();
    NoteFirstAction();
    OnPieceDragged.Raise();
}

void InGamePiece::OnDrag(const Engine::PointerData& pointer) {
    // A second finger has another id and is ignored. After the release there is no id at all, so
    // late events do nothing.
    if (pointer.pointerId != m_PointerId) return;
    const Vec2 point = LiftedPoint(pointer);
    const float halfWidth = Arena::WorldWidth() / 2.f;
    // All of it, at the size it is carried at, above the floor: so only a finger that leaves the panel takes a piece
    // in, whatever its height, and the growth as it goes in cannot take it out again.
    const float bottom = point.y - PICKED_UP_SIZE_FACTOR * static_cast<float>(ActualHeight()) / 2.f;
    const bool inScene = bottom > 0.f;

    // The limits are for the piece's middle: in an arena 8 wide it stays between -4 and 4.
    m_TargetTweenedPosition.x = Engine::Clamp(point.x, -halfWidth, halfWidth);
    m_TargetTweenedPosition.y = inScene ? Arena::DropLineY() : point.y;
    // The scale changes only on crossing the floor's height. Starting the tween on each event
    // would keep it from finishing.
    if (std::exchange(m_IsInScene, inScene) != inScene) SetScale(inScene ? 1.f : PICKED_UP_SIZE_FACTOR, false);
}

void InGamePiece::OnPointerUp(const Engine::PointerData& pointer) {
    if (pointer.pointerId != m_PointerId) return;
    m_PointerId.reset();
    if (m_IsInScene) {
        ReleaseInScene();
    } else {
        ReturnToHolder();
    }
}

Vec2 InGamePiece::LiftedPoint(const Engine::PointerData& pointer) const {
    // Raises the piece's middle above the finger by half its height, so a piece 4 high goes up by
    // 2 and is not hidden. Low pieces go by the minimum height.
    const float lift = std::max(static_cast<float>(ActualHeight()), PICKED_UP_MIN_HEIGHT) / 2.f;
    return Vec2(Engine::Camera::Main()->ScreenToWorldPoint({pointer.position, 0.f})) + Vec2(0.f, lift);
}

void InGamePiece::ReleaseInScene() {
    // Skips what is left of the rise, so the piece waits in the queue at its final height. It
    // still counts as dragged there, and the update holds it in place.
    m_RigidbodiesParent->SetPosition(m_TargetTweenedPosition);
    m_SelectionBox->SetEnabled(false);
    Arena::DropPiece(this, [this] { Drop(); });
}

void InGamePiece::Drop() {
    // The springs keep for good the lengths that they have now.
    m_ScaleTween.Complete();
    m_TurnTween.Complete();
    // A heap can reach the drop line, and a piece that started inside it would stay hooked there.
    while (OverlapsThePile()) m_RigidbodiesParent->SetPosition(m_RigidbodiesParent->Position() + Vec3(0.f, 0.25f, 0.f));
    EnablePhysics(true);
    OnPieceDropped.Raise();
    // Must come with the physics: while the piece counts as dragged, the update sets its position
    // and would hold it against the fall.
    EndDragging();
}

bool InGamePiece::OverlapsThePile() const {
    for (const auto& other : GetComponentInParent<Level>()->AllPieces()) {
        // Pieces that still wait or are being carried are not part of the pile.
        if (!other->IsDropped()) continue;
        for (const Block& theirs : other->Blocks()) {
            const auto touches = [&](const Block& ours) {
                // Measured between the middles, so two blocks overlap when these are nearer than
                // one block's size.
                return glm::distance(ours.Rigidbody->Position(), theirs.Rigidbody->Position()) < PieceBlock::BLOCK_SIZE;
            };
            if (std::ranges::any_of(Blocks(), touches)) return true;
        }
    }
    return false;
}

void InGamePiece::ReturnToHolder() {
    SetScale(IN_UI_SIZE_FACTOR, false);
    m_ReturnTween = Engine::TweenLocalMove(m_RigidbodiesParent, {}, RETURN_DURATION);
    // Ended at once and not after the tween, since following the target would work against the way
    // home.
    EndDragging();
}

void InGamePiece::EndDragging() {
    m_IsDragging = false;
    m_Trail->SetEnabled(false);
}

// The piece moves first, the wobble and the mesh then read where its blocks are, and the trail
// comes last to match the new place.
void InGamePiece::OnUpdate() {
    if (m_IsDragging) FollowTarget();
    UpdateWobble();
    m_Mesh.Follow(Blocks(), m_Wobble);
    if (m_IsInScene) UpdateStillness();
    if (m_IsDragging) UpdateTrail();
}

void InGamePiece::FollowTarget() {
    Vec3 position = m_TargetTweenedPosition;
    // The x follows the finger at once, and only the height lags. At 60 frames a second each frame
    // closes a quarter of the gap: 4 units shrink to 3, then to 2.25.
    position.y = Engine::Lerp(m_RigidbodiesParent->Position().y, position.y, Engine::Time::DeltaTime() * RISE_RATE);
    m_RigidbodiesParent->SetPosition(position);
}

// Works on the mean position of the blocks, so there must be at least one.
void InGamePiece::UpdateWobble() {
    Vec3 sum;
    for (const Block& block : Blocks()) sum += block.BlockObject->Position();
    m_Wobble.Advance(sum / static_cast<float>(Blocks().size()), Engine::Time::DeltaTime());
}

void InGamePiece::UpdateStillness() {
    // The first block speaks for the whole piece. The recorded place stays until the block is far
    // enough from it, so a slow creep adds up and restarts the clock.
    const Vec2 position = Blocks().front().Rigidbody->Position();
    if (glm::distance(position, m_LastRecordedPosition) > STILLNESS_DISTANCE) {
        m_LastRecordedPosition = position;
        m_StillnessClock = STILLNESS_DURATION;
    } else {
        m_StillnessClock -= Engine::Time::DeltaTime();
    }
}

void InGamePiece::UpdateTrail() {
    const Vec3 position = m_RigidbodiesParent->Position();
    // The position is the piece's middle: at height 10, a piece 4 high has its bottom at 8. The
    // trail runs from the floor up to a point inside the piece that depends on its rotation.
    const float bottom = position.y - static_cast<float>(ActualHeight()) / 2.f;
    const float top =
        bottom + static_cast<float>(Data::PieceData::BLOCKS_PER_CELL * m_PieceData->TrailHeight()[m_Rotation]);
    const Vec3 ends[] = {{position.x, 0.f, TRAIL_DEPTH}, {position.x, top, TRAIL_DEPTH}};
    m_Trail->SetWidth(static_cast<float>(ActualWidth()));
    m_Trail->SetPositions(ends);
    // While the piece is carried below the floor its top is negative, and the trail would point
    // the wrong way.
    m_Trail->SetEnabled(top >= 0.f);
}

}  // namespace tarnwick::ZUB
