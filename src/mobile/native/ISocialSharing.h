#pragma once

#include <string>

namespace Engine {
class Texture;
}

namespace Kestrune::MobileToolkit::Native {

class ISocialSharing {
public:
    virtual ~ISocialSharing() = default;

    /// The file that a shared image is written to.
    virtual std::string GetShareImageLocation() = 0;
    virtual void ShareText(const std::string& subject, const std::string& text) = 0;
    /// Raises `FileError`, and shares nothing, when the image cannot be written.
    virtual void ShareImageWithCaption(const std::string& subject, const std::string& text, Engine::Texture& image) = 0;
};

}  // namespace Kestrune::MobileToolkit::Native
