#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Kestrune::MobileToolkit::Native {

/// The system's dialogs. One is answered at a time: a new one takes the place of the last, callbacks included.
class IDialogs {
public:
    using Text = const std::string&;
    /// Either kind may be empty.
    using Callback = std::function<void()>;
    using IndexCallback = std::function<void(int button)>;

    virtual ~IDialogs() = default;

    /// With a callback for each button.
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0);
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1);
    void ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                    Callback callback1, Text button2Text, Callback callback2);
    /// With one callback for all.
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback);
    void ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                    IndexCallback callback);

    virtual void ShowLoaderDialog(Text title, Text message) = 0;
    virtual void HideLoaderDialog() = 0;
    virtual void ShowRateDialog() = 0;

protected:
    /// Every form of `ShowDialog` ends here, with one to three buttons.
    virtual void Display(Text title, Text message, const std::vector<std::string>& buttons, IndexCallback callback) = 0;
};

}  // namespace Kestrune::MobileToolkit::Native
