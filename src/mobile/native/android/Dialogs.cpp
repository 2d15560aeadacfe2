/*
 * Shows dialogs through the plugin and brings its answer back to the caller. `Display` keeps the
 * callback and calls the Java method for the number of buttons; `DialogCallback` later turns the
 * answer's text into an index and runs the kept callback with it.
 */
#include "mobile/native/android/Dialogs.h"

#include <charconv>

#include "foundation/core/Debug.h"
#include "mobile/core/BuildSettings.h"

namespace Kestrune::MobileToolkit::Native::Android {

void Dialogs::Display(Text title, Text message, const std::vector<std::string>& buttons, IndexCallback callback) {
    // Kept before the dialog is shown, so that its answer cannot meet the previous callback.
    m_DialogResultCallback = std::move(callback);
    if (buttons.size() == 1) {
        m_JavaObject.Call("DisplayOneButtonDialog", title, message, buttons[0]);
    } else if (buttons.size() == 2) {
        m_JavaObject.Call("DisplayTwoButtonDialog", title, message, buttons[0], buttons[1]);
    } else {
        m_JavaObject.Call("DisplayThreeButtonDialog", title, message, buttons[0], buttons[1], buttons[2]);
    }
}

void Dialogs::ShowLoaderDialog(Text title, Text message) {
    m_JavaObject.Call("DisplayLoaderDialog", title, message);
}

void Dialogs::HideLoaderDialog() {
    m_JavaObject.Call("HideLoaderDialog");
}

void Dialogs::ShowRateDialog() {
    if (!BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild) m_JavaObject.Call("DisplayRateDialog");
}

void Dialogs::DialogCallback(std::string res) {
    int button = 0;
    const char* end = res.data() + res.size();
    // The whole text has to be a number: "1" gives 1, while "1x", " 1" and an empty text are
    // refused. "-1" does parse and reaches the callback, where `ByIndex` drops it.
    if (const auto [stop, error] = std::from_chars(res.data(), end, button); error != std::errc() || stop != end) {
        Debug::LogWarningCat("[Dialogs] Ignoring an answer that is not a number: ", res);
        return;
    }
    // A copy, because the callback may open the next dialog.
    if (const IndexCallback callback = m_DialogResultCallback) callback(button);
}

}  // namespace Kestrune::MobileToolkit::Native::Android
