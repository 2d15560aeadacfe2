/*
 * Declares the sharing feature as a component that is backed by a Java object.
 */
#pragma once

#include "mobile/native/ISocialSharing.h"
#include "mobile/native/android/ANFeature.h"

namespace Kestrune::MobileToolkit::Native::Android {

class SocialSharing : public ANFeature, public ISocialSharing {
public:
    std::string GetShareImageLocation() override;
    void ShareText(const std::string& subject, const std::string& text) override;
    void ShareImageWithCaption(const std::string& subject, const std::string& text, Engine::Texture& image) override;

private:
    // `ANFeature::Initialize` calls the plugin's method of this name to get `m_JavaObject`, so the
    // two have to match.
    const char* FeatureName() const override { return "SocialSharing"; }
};

}  // namespace Kestrune::MobileToolkit::Native::Android
