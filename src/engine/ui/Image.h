#pragma once

#include "engine/render/Atlas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"

namespace Engine {

class Sprite;

enum class ImageType {
    Simple,
    Sliced,  ///< The sprite's borders keep their size. The same as `Simple` for a sprite without borders.
};

enum class FillMethod { None, Linear, Radial };

/// The side from which a linear fill grows, or at which a radial one starts.
enum class FillOrigin { Left, Top, Right, Bottom };

/// A sprite, or without one a plain rectangle. A sprite's pixel is one canvas unit.
///
///     "Image": {"sprite": "ui/panel", "color": "$paper", "borderScale": 0.5}
///     "Image": {"sprite": "ui/ring", "fill": "Radial", "fillOrigin": "Top", "clockwise": true, "fillAmount": 0.3}
///
/// Also stored: "type" (sliced by default), "fillCenter", "preserveAspect". Borders too large for the rectangle shrink
/// evenly, so round corners stay round.
class Image : public Graphic, public LayoutSource {
public:
    static void Describe(Fields<Image>& fields);

    Ref<Sprite> GetSprite() const { return m_Sprite; }
    void SetSprite(Ref<Sprite> sprite);
    void SetImageType(ImageType type);
    void SetPreserveAspect(bool preserve);

    void SetFill(FillMethod method, FillOrigin origin, bool clockwise = true);
    /// 0..1. It shows only with a fill method.
    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    LayoutSize Measure(Axis axis) override;

protected:
    void PrepareMesh(float pixelsPerUnit) override;
    void PopulateMesh(UIMesh& mesh) override;

private:
    bool IsSliced() const;
    Rect DrawnRect() const;
    float FittedBorderScale(const Rect& rect) const;
    void AddSlices(UIMesh& mesh, const Rect& rect) const;
    void CutLinear(UIMesh& mesh, const Rect& rect) const;
    void CutRadial(UIMesh& mesh, const Rect& rect) const;

    Ref<Sprite> m_Sprite;
    ImageType m_ImageType = ImageType::Sliced;
    float m_BorderScale = 1.f;
    bool m_FillCenter = true;
    bool m_PreserveAspect = false;
    FillMethod m_Fill = FillMethod::None;
    FillOrigin m_FillOrigin = FillOrigin::Left;
    bool m_Clockwise = true;
    float m_FillAmount = 1.f;

    TextureRegion m_Region;
};

}  // namespace Engine
