#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Text;

/// Shows the latest errors in its "label". `SetVisible` puts the template "ui/DeveloperConsole" over every scene.
class DeveloperConsole final : public Component {
public:
    static void Describe(Fields<DeveloperConsole>& fields);

    static bool IsVisible();
    static void SetVisible(bool visible);

private:
    void OnUpdate() override;

    Ref<Text> m_Label;
};

}  // namespace Engine
