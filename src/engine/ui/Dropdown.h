#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Methods.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Text;

/// One choice from a list of texts, which opens over everything else.
///
/// Stored: "options", "value", "onValueChanged", "caption", and "list": an inactive child that is copied on opening.
/// It holds one `Toggle` with a `Text`, which is repeated for each option under a vertical layout group. The list
/// shrinks to its content, and opens upwards when there is no room below.
class Dropdown : public Selectable, public PointerClickHandler {
public:
    static void Describe(Fields<Dropdown>& fields);

    Event<int> OnValueChanged;

    /// The index of the chosen option; 0 when there are none.
    int Value() const { return m_Value; }
    /// Clamped to the options. Only a change is reported.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    const std::vector<std::string>& Options() const { return m_Options; }
    void SetOptions(std::vector<std::string> options);

    bool IsOpen() const { return static_cast<bool>(m_OpenList); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerData& pointer) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(int value, bool notify);
    void FillList();
    void PlaceList(RectTransform& content);
    void AddBlocker();

    std::vector<std::string> m_Options;
    int m_Value = 0;
    Ref<Text> m_Caption;
    Ref<SceneObject> m_List;
    std::vector<BoundCall> m_OnValueChanged;

    Ref<SceneObject> m_OpenList;
    Ref<SceneObject> m_Blocker;
};

}  // namespace Engine
