#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Sdk {

/// A system dialog, drawn over everything and kept across scene loads. Its template binds each button to `Answer`.
class NativeDialog : public Engine::Component {
public:
    static void Describe(Engine::Fields<NativeDialog>& fields);

    static Engine::Ref<NativeDialog> Open(std::string_view templateName);

    /// The template's buttons beyond those named are hidden.
    void SetTexts(const std::string& title, const std::string& message, const std::vector<std::string>& buttons);
    /// Dismisses the dialog and raises `OnAnswered`.
    void Answer(int button);
    void Dismiss();

    Engine::Event<int> OnAnswered;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Text> m_Title;
    Engine::Ref<Engine::Text> m_Message;
    std::vector<Engine::Ref<Engine::SceneObject>> m_Buttons;
    Engine::Ref<Engine::SceneObject> m_Spinner;  ///< Optional: it turns once a second.
};

}  // namespace Sdk
