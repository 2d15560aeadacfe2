/*
 * Turns key presses and typed characters into edits of one string, shown through a label, a caret
 * and a placeholder. Focus keeps a copy of the text for Escape, OnUpdate then edits in each frame,
 * and Unfocus ends the edit with the end-edit calls. Edits pass through MoveCaret, which refreshes
 * the display by way of ShowText, so the text has to be changed before the caret is moved. Stored
 * calls run before the listeners of the matching event.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Utf8.h"
#include "engine/ui/BoundCalls.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

constexpr double BLINK_PERIOD = 1.0;

bool AnyPressBegan() {
    return std::ranges::any_of(Input::Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>();
    fields.Add("text", &InputField::m_Text);
    fields.Add("content", &InputField::m_Content);
    fields.Add("characterLimit", &InputField::m_CharacterLimit);
    fields.Add("label", &InputField::m_Label);
    fields.Add("caret", &InputField::m_Caret);
    fields.Add("placeholder", &InputField::m_Placeholder);
    fields.Add("onValueChanged", &InputField::m_OnValueChanged);
    fields.Add("onEndEdit", &InputField::m_OnEndEdit);
    fields.Add("onSubmit", &InputField::m_OnSubmit);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    m_Focused = false;
}

void InputField::Set(std::string text, bool notify) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    MoveCaret(m_Text.size());
    if (notify) NotifyChanged();
}

void InputField::NotifyChanged() {
    // A copy, since a handler may call SetText and change m_Text while later handlers still read
    // the argument.
    const std::string text = m_Text;
    CallAll(m_OnValueChanged, this, text);
    OnValueChanged.Raise(text);
}

void InputField::Focus() {
    if (!IsUsable()) return;
    // Stamped even when already focused, so that OnUpdate does not take a press on the field
    // itself for a press elsewhere.
    m_FocusFrame = Time::FrameCount();
    if (std::exchange(m_Focused, true)) return;
    m_TextBeforeEdit = m_Text;
    MoveCaret(m_Text.size());
}

void InputField::Unfocus() {
    // The flag falls first, so a handler that calls Unfocus again returns here and the end is
    // reported once.
    if (!std::exchange(m_Focused, false)) return;
    ShowText();
    const std::string text = m_Text;
    CallAll(m_OnEndEdit, this, text);
    OnEndEdit.Raise(text);
}

void InputField::OnPointerDown(const PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    // The press that gives focus leaves the caret at the end of the text; only a later one puts it
    // under the pointer.
    if (!m_Focused || !m_Label) return Focus();
    Focus();
    MoveCaret(
        m_Label->Arranged().OffsetAt(RectUtility::ScreenToLocal(m_Label->GetRectTransform(), pointer.position).x));
}

void InputField::OnUpdate() {
    if (!m_Focused) return;
    if (!IsUsable() || (AnyPressBegan() && m_FocusFrame != Time::FrameCount())) return Unfocus();
    Edit();
    if (Input::GetKeyDown(Key::Escape)) {
        SetText(m_TextBeforeEdit);
        Unfocus();
    } else if (Input::GetKeyDown(Key::Return)) {
        const std::string text = m_Text;
        CallAll(m_OnSubmit, this, text);
        OnSubmit.Raise(text);
        Unfocus();
    }
    ShowText();
}

void InputField::Edit() {
    bool changed = false;
    const auto erase = [&](std::size_t from, std::size_t to) {
        changed |= from != to;
        m_Text.erase(from, to - from);
        MoveCaret(from);
    };
    if (Input::GetKeyRepeat(Key::LeftArrow)) MoveCaret(Utf8::Previous(m_Text, m_CaretOffset));
    if (Input::GetKeyRepeat(Key::RightArrow)) MoveCaret(Utf8::Next(m_Text, m_CaretOffset));
    if (Input::GetKeyDown(Key::Home)) MoveCaret(0);
    if (Input::GetKeyDown(Key::End)) MoveCaret(m_Text.size());
    if (Input::GetKeyRepeat(Key::Backspace)) erase(Utf8::Previous(m_Text, m_CaretOffset), m_CaretOffset);
    if (Input::GetKeyRepeat(Key::Delete)) erase(m_CaretOffset, Utf8::Next(m_Text, m_CaretOffset));

    const std::string_view typed = Input::TypedText();
    // Taken one at a time because Accepts looks at the text so far: with a limit of 3 and "ab" in
    // the field, typing "cd" inserts c and turns d away.
    for (std::size_t at = 0; at < typed.size(); at = Utf8::Next(typed, at)) {
        const std::string_view character = typed.substr(at, Utf8::Next(typed, at) - at);
        if (!Accepts(character)) continue;
        m_Text.insert(m_CaretOffset, character);
        MoveCaret(m_CaretOffset + character.size());
        changed = true;
    }
    if (changed) NotifyChanged();
}

bool InputField::Accepts(std::string_view character) const {
    if (m_CharacterLimit > 0 && Utf8::Length(m_Text) >= static_cast<std::size_t>(m_CharacterLimit)) return false;
    if (m_Content == InputContent::Any) return true;
    // Nothing may go in front of a minus sign: a 3 typed at the start of "-5" would give "3-5".
    if (m_CaretOffset == 0 && m_Text.starts_with('-')) return false;
    if (character == "-") return m_CaretOffset == 0;
    if (character == "." || character == ",") {
        return m_Content == InputContent::Decimal && m_Text.find_first_of(".,") == std::string::npos;
    }
    return character.front() >= '0' && character.front() <= '9';
}

void InputField::MoveCaret(std::size_t offset) {
    m_CaretOffset = offset;
    m_BlinkStart = Time::RealNow();
    ShowText();
}

void InputField::ShowText() {
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty());
    if (m_Caret) {
        // Lit in the first half of each period: 1.2 seconds after the last move the remainder is
        // 0.2, so it shows; at 1.7 it is hidden.
        m_Caret->Object().SetActive(m_Focused &&
                                    std::fmod(Time::RealNow() - m_BlinkStart, BLINK_PERIOD) < BLINK_PERIOD / 2);
    }
    if (!m_Label) return;
    m_Label->SetRichText(false);
    m_Label->SetWrap(false);
    m_Label->SetText(m_Text);

    RectTransform& label = m_Label->GetRectTransform();
    float slide = 0.f;
    if (m_Focused) {
        const TextLayout& layout = m_Label->Arranged();
        const float caret = layout.CaretX(m_CaretOffset);
        const float right = label.GetRect().Max().x;
        // Keeps the old slide unless the caret would leave the label's rectangle. With edges at
        // -50 and 50, a caret at 80 and no slide yet, the range is 30 to 130, so the slide becomes
        // 30.
        slide = Clamp(m_Slide, caret - right, caret - label.GetRect().x);
        slide = Clamp(slide, 0.f, std::max(layout.CaretX(m_Text.size()) - right, 0.f));
        if (m_Caret) m_Caret->SetLocalPosition({caret, m_Caret->LocalPosition().y, 0.f});
    }
    // Moves by the difference only, here 0 - 30 = -30, which keeps the position that the label was
    // given otherwise.
    label.SetAnchoredPosition(label.AnchoredPosition() + Vec2(std::exchange(m_Slide, slide) - slide, 0.f));
}

}  // namespace Engine
