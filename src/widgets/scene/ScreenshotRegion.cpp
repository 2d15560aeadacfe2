/*
 * Copies an area of the screen into one texture, which each later picture overwrites for everyone
 * who holds it.
 */
#include "widgets/scene/ScreenshotRegion.h"

#include "engine/render/Graphics.h"
#include "engine/ui/RectUtility.h"

namespace Kestrune::Widgets {

using namespace Engine;

Texture& ScreenshotRegion::TakeScreenshot() {
    // Area and texture size are fixed together here, so moving or resizing the rectangle
    // afterwards changes neither.
    if (!m_Texture) {
        const Rect area = RectUtility::ScreenRect(GetRectTransform());
        const Vec2i min(area.Min());
        const Vec2i size = Vec2i(area.Max()) - min;
        m_ScreenshotRect = {min.x, min.y, size.x, size.y};
        m_Texture = std::make_unique<Texture>(size);
    }
    m_Texture->SetPixels(Graphics::ReadScreen(m_ScreenshotRect).pixels);
    m_Texture->Apply();
    return *m_Texture;
}

Routine ScreenshotRegion::TakeScreenshotWithCallback(std::function<void(Texture&)> callback) {
    const Ref<ScreenshotRegion> self = this;  // Another component may host the routine.
    co_await EndOfFrame();
    // If the component is gone after the wait, the callback is not called.
    if (self) callback(self->TakeScreenshot());
}

}  // namespace Kestrune::Widgets
