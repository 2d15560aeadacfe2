/*
 * Holds at most one console in a file-level reference, through which it is both created and
 * destroyed, while the component copies the recent errors into its label.
 */
#include "engine/ui/DeveloperConsole.h"

#include "engine/assets/Assets.h"
#include "engine/core/RecentErrors.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {

Ref<SceneObject> s_Console;

}  // namespace

void DeveloperConsole::Describe(Fields<DeveloperConsole>& fields) {
    fields.Add("label", &DeveloperConsole::m_Label);
}

bool DeveloperConsole::IsVisible() {
    return static_cast<bool>(s_Console);
}

void DeveloperConsole::SetVisible(bool visible) {
    if (!visible) return DestroyImmediate(s_Console);
    if (s_Console) return;
    s_Console = Instantiate(Assets::LoadTemplate("ui/DeveloperConsole"));
    Scene::KeepAcrossLoads(*s_Console);
}

void DeveloperConsole::OnUpdate() {
    // The comparison keeps an unchanged text from being set again on every update.
    if (m_Label->GetText() != RecentErrors::Text()) m_Label->SetText(RecentErrors::Text());
}

}  // namespace Engine
