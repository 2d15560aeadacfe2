/*
 * Shares text and images through the plugin's `ShareText`. An image first goes to a file in the
 * data folder, under the name that the plugin gives.
 */
#include "mobile/native/android/SocialSharing.h"

#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/render/Texture.h"

namespace Kestrune::MobileToolkit::Native::Android {

std::string SocialSharing::GetShareImageLocation() {
    return Engine::Files::Inside(Engine::Application::DataFolder(),
                                 m_JavaObject.Call<std::string>("GetShareImageName"));
}

void SocialSharing::ShareText(const std::string& subject, const std::string& text) {
    m_JavaObject.Call("ShareText", subject, text, "");
}

void SocialSharing::ShareImageWithCaption(const std::string& subject, const std::string& text, Engine::Texture& image) {
    const std::string path = GetShareImageLocation();
    // The plugin receives only the path, so the file has to be written before the call. JPEG keeps
    // no transparency.
    if (!Engine::Files::Write(path, image.Pixels().EncodeJpg())) throw Engine::FileError("Cannot write " + path);
    m_JavaObject.Call("ShareText", subject, text, path);
}

}  // namespace Kestrune::MobileToolkit::Native::Android
