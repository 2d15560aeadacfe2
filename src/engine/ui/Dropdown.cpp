/*
 * Keeps a chosen index within a list of texts and offers the choices in a copy of a model list.
 * Show copies the list, fills it with one toggle per option, places it, and puts a huge invisible
 * button beneath it that closes it on a click elsewhere. Hide drops both objects together. Picking
 * an item hides the list first and then goes through the same Set as any other change.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/BoundCalls.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Engine {

namespace {

constexpr int LIST_SORTING_ORDER = 32000;
/// Larger than any canvas, wherever the dropdown lies in it.
constexpr float BLOCKER_SIZE = 100000.f;

void Lift(SceneObject& object, int sortingOrder) {
    const Ref<Canvas> canvas = object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder);
    object.AddComponent<GraphicRaycaster>();
}

void Dismiss(Ref<SceneObject> object) {
    // Hide also runs inside callbacks of the very items and button that it removes, hence Destroy
    // instead of DestroyImmediate, with the object switched off beforehand.
    if (object) object->SetActive(false);
    Destroy(object);
}

}  // namespace

void Dropdown::Describe(Fields<Dropdown>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("options", &Dropdown::m_Options);
    fields.Add("value", &Dropdown::m_Value);
    fields.Add("caption", &Dropdown::m_Caption);
    fields.Add("list", &Dropdown::m_List);
    fields.Add("onValueChanged", &Dropdown::m_OnValueChanged);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    Hide();
    m_Options = std::move(options);
    SetValueWithoutNotify(m_Value);
}

void Dropdown::Set(int value, bool notify) {
    // The lower bound is applied last, so that an empty list gives 0 and not -1. With three
    // options, 7 becomes 2.
    value = std::max(std::min(value, static_cast<int>(m_Options.size()) - 1), 0);
    const bool changed = std::exchange(m_Value, value) != value;
    // Refreshed even when the index stays the same, since SetOptions may have changed the text
    // behind it.
    if (m_Caption) m_Caption->SetText(m_Options.empty() ? std::string() : m_Options[value]);
    if (!changed || !notify) return;
    CallAll(m_OnValueChanged, this, static_cast<float>(value));
    OnValueChanged.Raise(value);
}

void Dropdown::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(m_Value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(const PointerData&) {
    IsOpen() ? Hide() : Show();
}

void Dropdown::Show() {
    if (IsOpen() || !IsUsable() || m_Options.empty()) return;
    m_OpenList = Instantiate(m_List, m_List->GetTransform().Parent());
    m_OpenList->SetName("OpenList");
    Lift(*m_OpenList, LIST_SORTING_ORDER);
    FillList();
    AddBlocker();
}

void Dropdown::Hide() {
    Dismiss(std::exchange(m_OpenList, {}));
    Dismiss(std::exchange(m_Blocker, {}));
}

void Dropdown::FillList() {
    const Ref<Toggle> model = m_OpenList->GetComponentInChildren<Toggle>(Inactive::Include);
    const Ref<Transform> content = model->GetTransform().Parent();
    for (int i = 0; i < static_cast<int>(m_Options.size()); ++i) {
        const Ref<Toggle> item = Instantiate(model, content);
        item->Object().SetName(m_Options[i]);
        item->GetComponentInChildren<Text>(Inactive::Include)->SetText(m_Options[i]);
        item->SetIsOnWithoutNotify(i == m_Value);
        // The new state is ignored, so switching off the toggle of the current option closes the
        // list as well; SetValue then finds no change and reports nothing.
        item->OnValueChanged.Subscribe(this, [this, i](bool) {
            Hide();
            SetValue(i);
        });
    }
    // Removed at once, so that the model no longer takes part when PlaceList rebuilds the layout.
    DestroyImmediate(Ref<SceneObject>(model->Object()));
    m_OpenList->SetActive(true);
    PlaceList(content->GetRectTransform());
}

void Dropdown::PlaceList(RectTransform& content) {
    RectTransform& list = m_OpenList->GetRectTransform();
    Layout::RebuildNow(list);
    // Positive when the content is shorter than its parent: 200 of room for 120 of options spares
    // 80, and the list shrinks by that much.
    const float spare = content.Parent()->GetRectTransform().GetRect().height - content.GetRect().height;
    if (spare > 0.f) list.SetSize(Axis::Vertical, list.GetRect().height - spare);

    const Ref<ScrollRect> scroll = list.GetComponent<ScrollRect>();
    if (scroll && spare < 0.f) {
        scroll->SetVerticalNormalizedPosition(1.f -
                                              InverseLerp(0.f, m_Options.size() - 1.f, static_cast<float>(m_Value)));
    }

    if (RectUtility::ScreenRect(list).y >= 0.f) return;
    const auto mirrored = [](Vec2 fraction) { return Vec2(fraction.x, 1.f - fraction.y); };
    const Vec2 anchorMin = list.AnchorMin();
    const Vec2 anchorMax = list.AnchorMax();
    // Mirroring turns the upper anchor into the lower one, so the new minimum takes its y from the
    // old maximum: anchors from 0 to 0.25 become 0.75 to 1.
    list.SetAnchorMin(mirrored({anchorMin.x, anchorMax.y}));
    list.SetAnchorMax(mirrored({anchorMax.x, anchorMin.y}));
    list.SetPivot(mirrored(list.Pivot()));
    list.SetAnchoredPosition(list.AnchoredPosition() * Vec2(1.f, -1.f));
}

void Dropdown::AddBlocker() {
    m_Blocker = SceneObject::CreateRect("Blocker", GetTransform());
    m_Blocker->SetLayer(Object().Layer());
    m_Blocker->GetRectTransform().SetSizeDelta(Vec2(BLOCKER_SIZE));
    // One below the list, so that the items are hit before the blocker.
    Lift(*m_Blocker, LIST_SORTING_ORDER - 1);
    m_Blocker->AddComponent<Image>()->SetColor(Color::Clear());
    m_Blocker->AddComponent<Button>()->OnClick.Subscribe(this, &Dropdown::Hide);
}

}  // namespace Engine
