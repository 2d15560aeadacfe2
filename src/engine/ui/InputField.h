#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

/// Which characters can be typed. A decimal number takes a point or a comma.
enum class InputContent { Any, Integer, Decimal };

/// One line of editable text. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
///
/// Stored: "text", "content", "characterLimit" (0 for none), "onValueChanged", "onEndEdit", "onSubmit"; "label", the
/// left-aligned text that shows it, which slides inside its parent to keep the caret in view; "caret", a rectangle
/// under the label; and "placeholder", an object that is active while the text is empty.
class InputField : public Selectable {
public:
    static void Describe(Fields<InputField>& fields);

    Event<const std::string&> OnValueChanged;
    /// The keyboard was taken away, other than by disabling the field. Escape first puts back the text from before.
    Event<const std::string&> OnEndEdit;
    /// Return was pressed; raised before `OnEndEdit`.
    Event<const std::string&> OnSubmit;

    const std::string& GetText() const { return m_Text; }
    /// The content rule and the limit apply to typing only. Only a change is reported.
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    InputContent Content() const { return m_Content; }
    void SetContent(InputContent content) { m_Content = content; }
    void SetCharacterLimit(int limit) { m_CharacterLimit = limit; }

    void Focus();
    void Unfocus();

    void OnPointerDown(const PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnUpdate() override;
    void Set(std::string text, bool notify);
    void Edit();
    void NotifyChanged();
    bool Accepts(std::string_view character) const;
    void MoveCaret(std::size_t offset);
    void ShowText();

    std::string m_Text;
    InputContent m_Content = InputContent::Any;
    int m_CharacterLimit = 0;
    Ref<Text> m_Label;
    Ref<RectTransform> m_Caret;
    Ref<SceneObject> m_Placeholder;
    std::vector<BoundCall> m_OnValueChanged;
    std::vector<BoundCall> m_OnEndEdit;
    std::vector<BoundCall> m_OnSubmit;

    bool m_Focused = false;
    std::int64_t m_FocusFrame = 0;
    std::string m_TextBeforeEdit;
    std::size_t m_CaretOffset = 0;  ///< In bytes.
    double m_BlinkStart = 0.0;
    float m_Slide = 0.f;
};

}  // namespace Engine
