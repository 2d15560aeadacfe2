/*
 * Ties a gesture recogniser to on-screen texts, and lets UI callbacks start it, tune it and lock
 * the hub. The threshold callbacks store their value in a field and then call ApplyThresholds,
 * which hands all three fields to the recogniser and rewrites the labels, so the two agree. Each
 * frame first updates the hub and then shows either its lock or the recogniser's state.
 */
#include "debug/demos/input/ControlLibDemo.h"

#include <cmath>

#include <fmt/format.h>

#include "controls/hub/ControlManager.h"

namespace Kestrune::Controls::Demo {

using namespace Engine;

namespace {

// Locks are added and released by name, so both calls must get the same string.
void SetLock(const std::string& name, bool locked) {
    if (locked) {
        ControlManager::Instance().AddLock(name);
    } else {
        ControlManager::Instance().ReleaseLock(name);
    }
}

}  // namespace

void ControlLibDemo::Describe(Fields<ControlLibDemo>& fields) {
    fields.Add("m_SwipeMinCmDistanceSqr", &ControlLibDemo::m_SwipeMinCmDistanceSqr);
    fields.Add("m_SwipeTimeThreshold", &ControlLibDemo::m_SwipeTimeThreshold);
    fields.Add("m_SwipeOnMove", &ControlLibDemo::m_SwipeOnMove);
    fields.Add("m_DistanceText", &ControlLibDemo::m_DistanceText);
    fields.Add("m_TimeText", &ControlLibDemo::m_TimeText);
    fields.Add("m_DebugText", &ControlLibDemo::m_DebugText);
    fields.Add("m_GestureTexts", &ControlLibDemo::m_GestureTexts);
}

// Does not start the recogniser: that waits for OnControlStartedToggleChanged. The thresholds are
// applied here so that the labels are right before anything is changed.
void ControlLibDemo::OnCreate() {
    SimpleGameControls::OnTap.Subscribe(this, [this](Vec2) { Announce("Tap"); });
    SimpleGameControls::OnDoubleTap.Subscribe(this, [this](Vec2) { Announce("Double tap"); });
    SimpleGameControls::OnSwipe.Subscribe(this, [this](Vec2) { Announce("Swipe"); });
    ApplyThresholds();
}

void ControlLibDemo::OnUpdate() {
    ControlManager& hub = ControlManager::Instance();
    hub.ManualUpdate();
    m_DebugText->SetText(hub.Locked() ? "LOCKED" : m_Controls.GetDebugString());
}

void ControlLibDemo::Announce(std::string gesture) {
    if (m_GestureTexts) m_GestureTexts->Spawn(std::move(gesture));
}

void ControlLibDemo::OnControlStartedToggleChanged(bool started) {
    if (started) {
        m_Controls.StartControls();
    } else {
        m_Controls.StopControls();
    }
}

void ControlLibDemo::OnSwipeOnMoveToggleChanged(bool swipeOnMove) {
    m_SwipeOnMove = swipeOnMove;
    ApplyThresholds();
}

// Takes plain centimetres but keeps their square: 2 is stored as 4. The sign is lost on the way.
void ControlLibDemo::OnSwipeCmDistanceChanged(float distance) {
    m_SwipeMinCmDistanceSqr = distance * distance;
    ApplyThresholds();
}

void ControlLibDemo::OnSwipeTimeChanged(float time) {
    m_SwipeTimeThreshold = time;
    ApplyThresholds();
}

void ControlLibDemo::ApplyThresholds() {
    m_Controls.SetSwipeThresholds(m_SwipeMinCmDistanceSqr, m_SwipeTimeThreshold, m_SwipeOnMove);
    // The root turns the field back into centimetres, so the default of 0.6 reads 0.77cm.
    m_DistanceText->SetText(fmt::format("Swipe Min Dist: {:.2f}cm", std::sqrt(m_SwipeMinCmDistanceSqr)));
    m_TimeText->SetText(fmt::format("Swipe Max Time: {:.2f}s", m_SwipeTimeThreshold));
}

void ControlLibDemo::SetLockA(bool locked) {
    SetLock("A", locked);
}

void ControlLibDemo::SetLockB(bool locked) {
    SetLock("B", locked);
}

}  // namespace Kestrune::Controls::Demo
