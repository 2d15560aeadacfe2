#pragma once

#include "mobile/native/IDialogs.h"
#include "mobile/native/android/ANFeature.h"

namespace Kestrune::MobileToolkit::Native::Android {

class Dialogs : public ANFeature, public IDialogs {
public:
    void ShowLoaderDialog(Text title, Text message) override;
    void HideLoaderDialog() override;
    /// Does nothing in a playtest build.
    void ShowRateDialog() override;

    /// The plugin's answer: the pressed button's index in decimal. Any other text is logged and ignored.
    void DialogCallback(std::string res);

private:
    const char* FeatureName() const override { return "Dialogs"; }
    void Display(Text title, Text message, const std::vector<std::string>& buttons, IndexCallback callback) override;

    IndexCallback m_DialogResultCallback;
};

}  // namespace Kestrune::MobileToolkit::Native::Android
