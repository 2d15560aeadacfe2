#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"

namespace Engine {

/// A PNG, JPG or SVG file that has been measured but not decoded.
class PictureFile {
public:
    /// Raises an error when the file is not a picture.
    explicit PictureFile(const AssetFile& file);

    /// In pixels; for an SVG its width and height, or else its view box.
    Vec2i Size() const { return m_Size; }
    /// Whether it gains detail when decoded above its own size.
    bool IsVector() const { return m_Vector; }
    /// Raises `AssetError`, naming the file. `size` should keep the picture's proportions.
    Bitmap Decode(Vec2i size) const;

private:
    std::string m_Name;
    std::string m_Bytes;
    Vec2i m_Size;
    bool m_Vector;
};

}  // namespace Engine
