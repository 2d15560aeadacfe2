#pragma once

#include <functional>
#include <memory>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Kestrune::Widgets {

/// Pictures the part of the screen that its rectangle covers at the first call.
class ScreenshotRegion : public Engine::Component {
public:
    /// Always the same texture, which lives as long as the component. Raises `ArgumentError` for an empty rectangle.
    Engine::Texture& TakeScreenshot();
    /// A routine to start: it takes the picture at the end of the frame.
    Engine::Routine TakeScreenshotWithCallback(std::function<void(Engine::Texture&)> callback);

private:
    std::unique_ptr<Engine::Texture> m_Texture;
    Engine::PixelRect m_ScreenshotRect;
};

}  // namespace Kestrune::Widgets
