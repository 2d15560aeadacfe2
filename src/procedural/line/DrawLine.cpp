#include "procedural/line/DrawLine.h"

#include "controls/hub/ControlManager.h"
#include "engine/ui/RectUtility.h"
#include "foundation/core/TransformExtensions.h"

namespace Kestrune::DrawLine {

using namespace Engine;
using Controls::ControlManager;

namespace {

/// In world units. A finger must go further than this to add a point.
constexpr float MIN_STEP = 0.1f;

}  // namespace

void DrawLine::Describe(Fields<DrawLine>& fields) {
    fields.Add("m_Use2DCollider", &DrawLine::m_Use2DCollider);
    fields.Add("m_EraseOnNewDraw", &DrawLine::m_EraseOnNewDraw);
    fields.Add("m_EraseOnRelease", &DrawLine::m_EraseOnRelease);
    fields.Add("m_StandaloneControls", &DrawLine::m_StandaloneControls);
    fields.Add("m_ScreenRegion", &DrawLine::m_ScreenRegion);
    fields.Add("m_LineTemplate", &DrawLine::m_LineTemplate);
    fields.Add("m_Material", &DrawLine::m_Material);
    fields.Add("m_Camera", &DrawLine::m_Camera);
}

void DrawLine::OnCreate() {
    if (!m_Camera) m_Camera = Camera::Main();
}

void DrawLine::OnStart() {
    if (m_StandaloneControls) StartControls();
}

void DrawLine::OnUpdate() {
    if (m_StandaloneControls) ControlManager::Instance().ManualUpdate();
}

void DrawLine::StartControls() {
    ControlManager::Instance().AddControllable(this);
}

void DrawLine::StopControls() {
    ControlManager::Instance().RemoveControllable(this);
}

bool DrawLine::IsInputAllowed(Vec2 screenPosition) const {
    return !m_ScreenRegion || RectUtility::ContainsScreenPoint(*m_ScreenRegion, screenPosition);
}

Vec2 DrawLine::ToWorld(Vec2 screenPosition) const {
    return m_Camera->ScreenToWorldPoint({screenPosition, 0.f});
}

void DrawLine::NotifyInputPressed(int inputId, Vec2 position, float) {
    if (m_InputID != NO_FINGER || !IsInputAllowed(position)) return;
    m_InputID = inputId;
    if (m_EraseOnNewDraw) Clear();
    CreateLine(position);
}

void DrawLine::NotifyInputMoved(int inputId, Vec2 position, Vec2, float) {
    // The line is gone when it was cleared in the middle of its stroke.
    if (inputId != m_InputID || !m_LineRenderer || !IsInputAllowed(position)) return;
    const Vec2 world = ToWorld(position);
    if (glm::distance(world, m_FingerPositions.back()) > MIN_STEP) UpdateLine(world);
}

void DrawLine::NotifyInputReleased(int inputId, Vec2, float) {
    if (inputId != m_InputID) return;
    m_InputID = NO_FINGER;
    if (m_EraseOnRelease) Clear();
}

void DrawLine::CreateLine(Vec2 screenPosition) {
    m_FingerPositions.assign(2, ToWorld(screenPosition));
    m_CurrentLine = Instantiate(m_LineTemplate, Vec3(), Quat(), GetTransform());
    m_LineRenderer = m_CurrentLine->GetComponent<LineRenderer>();
    m_EdgeCollider = m_CurrentLine->GetComponent<EdgeCollider2D>();
    if (m_Material) m_LineRenderer->SetSharedMaterial(m_Material);
    const Vec3 start(m_FingerPositions.front(), 0.f);
    m_LineRenderer->SetPositions(std::array{start, start});
    if (m_Use2DCollider) UpdateCollider();
}

void DrawLine::UpdateLine(Vec2 worldPosition) {
    m_FingerPositions.push_back(worldPosition);
    m_LineRenderer->SetPositionCount(m_LineRenderer->PositionCount() + 1);
    m_LineRenderer->SetPosition(m_LineRenderer->PositionCount() - 1, {worldPosition, 0.f});
    if (m_Use2DCollider) UpdateCollider();
}

void DrawLine::UpdateCollider() {
    m_EdgeCollider->SetPoints(m_FingerPositions);
}

void DrawLine::Clear() {
    TransformExtensions::ClearChildren(GetTransform());
}

}  // namespace Kestrune::DrawLine
