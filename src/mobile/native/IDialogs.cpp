/*
 * Reduces every form of `ShowDialog` to one `Display` call with a list of button texts and a
 * single index callback. The forms with a callback for each button pack them through `ByIndex`,
 * and the others pass their callback on, so an implementation only has to report an index.
 */
#include "mobile/native/IDialogs.h"

namespace Kestrune::MobileToolkit::Native {
namespace {

IDialogs::IndexCallback ByIndex(std::vector<IDialogs::Callback> callbacks) {
    return [callbacks = std::move(callbacks)](int button) {
        // A negative index becomes a huge unsigned one, so a single comparison rejects both ends.
        // With two callbacks, 1 runs the second, while 2 and -1 run nothing. Empty callbacks are
        // skipped, because calling one would throw.
        const auto index = static_cast<std::size_t>(button);
        if (index < callbacks.size() && callbacks[index]) callbacks[index]();
    };
}

}  // namespace

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0) {
    Display(title, message, {button0Text}, ByIndex({callback0}));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                          Callback callback1) {
    Display(title, message, {button0Text, button1Text}, ByIndex({callback0, callback1}));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Callback callback0, Text button1Text,
                          Callback callback1, Text button2Text, Callback callback2) {
    Display(title, message, {button0Text, button1Text, button2Text}, ByIndex({callback0, callback1, callback2}));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text, IndexCallback callback) {
    Display(title, message, {button0Text, button1Text}, std::move(callback));
}

void IDialogs::ShowDialog(Text title, Text message, Text button0Text, Text button1Text, Text button2Text,
                          IndexCallback callback) {
    Display(title, message, {button0Text, button1Text, button2Text}, std::move(callback));
}

}  // namespace Kestrune::MobileToolkit::Native
