/*
 * Makes the UI known to the registry: its components, the names of its enum values, a few methods
 * that can be found by name, and the systems that run in the layout and input phases. Three
 * helpers split the work by theme, and `RegisterUI` runs them on the registry it is given, which
 * is the only state they touch.
 */
#include "engine/ui/Register.h"

#include "engine/app/Registry.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DeveloperConsole.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace Engine {

namespace {

void RegisterGraphics(Registry& registry) {
    registry.AddComponent<Canvas>();
    registry.AddComponent<CanvasGroup>();
    registry.AddComponent<Image>();
    // `Graphic` is not registered here as a component of its own; `RawImage` takes in its fields
    // through `Inherit`.
    registry.AddComponent<RawImage>();
    registry.AddComponent<Text>();
    registry.AddComponent<Shadow>();
    registry.AddComponent<Mask>();
    registry.AddComponent<RectMask>();
    // Enum names come as a bare list without values, so their order has to follow the enumerators.
    registry.AddEnum<CanvasMode>({"Overlay", "Camera"});
    registry.AddEnum<CanvasScaling>({"Expand", "Shrink", "Match"});
    registry.AddEnum<ImageType>({"Simple", "Sliced"});
    registry.AddEnum<FillMethod>({"None", "Linear", "Radial"});
    registry.AddEnum<FillOrigin>({"Left", "Top", "Right", "Bottom"});
    // The name is given apart from the member pointer, so renaming the C++ method leaves the
    // registered name as it is.
    registry.AddMethod("SetFillAmount", &Image::SetFillAmount);
    registry.AddMethod("SetText", &Text::SetText);
}

void RegisterLayout(Registry& registry) {
    registry.AddComponent<HorizontalLayoutGroup>();
    registry.AddComponent<VerticalLayoutGroup>();
    registry.AddComponent<GridLayoutGroup>();
    registry.AddComponent<LayoutElement>();
    registry.AddComponent<ContentSizeFitter>();
    registry.AddComponent<AspectRatioFitter>();
    registry.AddEnum<FitMode>({"Unconstrained", "Min", "Preferred"});
    registry.AddEnum<AspectMode>({"WidthControlsHeight", "HeightControlsWidth", "FitInParent", "EnvelopeParent"});
    // Layout also runs outside this phase: `ScrollRect` calls `Layout::Update` itself before it
    // places its content by a normalized position.
    registry.AddSystem(Phase::Layout, Layout::Update);
}

void RegisterControls(Registry& registry) {
    registry.AddComponent<GraphicRaycaster>();
    registry.AddComponent<Physics2DRaycaster>();
    registry.AddComponent<EventTrigger>();
    registry.AddComponent<Button>();
    registry.AddComponent<Toggle>();
    registry.AddComponent<ToggleGroup>();
    registry.AddComponent<Slider>();
    registry.AddComponent<DeveloperConsole>();
    registry.AddComponent<Dropdown>();
    registry.AddComponent<InputField>();
    registry.AddComponent<ScrollRect>();
    // The same order as `PointerEventType`, which also indexes the route table of the pointer
    // delivery. A new event type needs its entry at the same place in all three.
    registry.AddEnum<PointerEventType>({"PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick",
                                        "InitializePotentialDrag", "BeginDrag", "Drag", "EndDrag", "Scroll"});
    registry.AddEnum<SliderDirection>({"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    registry.AddEnum<InputContent>({"Any", "Integer", "Decimal"});
    registry.AddEnum<ScrollMovement>({"Elastic", "Clamped", "Unrestricted"});
    // Points to the base's method, which is not virtual, so a derived control runs the same code:
    // it stores the flag and refreshes the look.
    registry.AddMethod("SetInteractable", &Selectable::SetInteractable);
    registry.AddSystem(Phase::Input, EventSystem::Update);
}

}  // namespace

void RegisterUI(Registry& registry) {
    RegisterGraphics(registry);
    RegisterLayout(registry);
    RegisterControls(registry);
}

}  // namespace Engine
