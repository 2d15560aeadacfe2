/*
 * Builds the Java-style plugin class whose sub-objects open dialogs and journal shares and
 * notifications. A caller gets "Instance" and asks it for one of three objects; their methods work
 * on the variables below, which are common to all of them. `Initialize` names the receiver, and a
 * pressed button travels from `NativeDialog` through `OnAnswered` to that receiver as a
 * "DialogCallback" message.
 */
#include "sdk/java/NativePlugin.h"

#include "engine/platform/Java.h"
#include "sdk/Journal.h"
#include "sdk/java/NativeDialog.h"

namespace Sdk::NativePlugin {
namespace {

using Engine::JavaObject;
using Engine::JavaPeer;
using Text = const std::string&;

constexpr const char* SERVICE = "native";

std::string s_Receiver;  ///< The name of the scene object that hears the answers.
// Two separate slots, so a new dialog replaces the previous dialog but leaves an open loader
// alone, and the other way round.
Engine::Ref<NativeDialog> s_Dialog;
Engine::Ref<NativeDialog> s_Loader;

// The old occupant is dismissed without an answer, so its listener hears nothing about being
// replaced.
void Replace(Engine::Ref<NativeDialog>& slot, std::string_view templateName) {
    if (slot) slot->Dismiss();
    slot = NativeDialog::Open(templateName);
}

// One body serves the dialogs with one, two and three buttons. `AddMethod` needs a definite
// signature, so `NewDialogs` names an instance for each count.
template <class... Buttons>
void DisplayDialog(Text title, Text message, const Buttons&... buttons) {
    Journal::Record(SERVICE, "dialog", {{"title", title}});
    Replace(s_Dialog, "mobile/native/Dialog");
    s_Dialog->SetTexts(title, message, {buttons...});
    // The lambda reads `s_Receiver` when the button is pressed, so the latest `Initialize` decides
    // who is told. The button's number is sent as text: button 1 arrives as "1".
    s_Dialog->OnAnswered.Subscribe(
        s_Dialog, [](int button) { Engine::Java::PostMessage(s_Receiver, "DialogCallback", std::to_string(button)); });
}

void DisplayRateDialog() {
    Journal::Record(SERVICE, "ratePrompt");
    // The prompt has no slot, so it neither replaces an open dialog nor is replaced by one. It
    // keeps the texts of its template, and its answer goes to the journal instead of the receiver.
    const auto prompt = NativeDialog::Open("mobile/native/RateDialog");
    prompt->OnAnswered.Subscribe(prompt, [](int stars) { Journal::Record(SERVICE, "rating", {{"stars", stars}}); });
}

// Each call makes a new wrapper, but all of them act on the same two slots: a loader shown through
// one can be hidden through another.
JavaObject NewDialogs() {
    auto dialogs = std::make_shared<JavaPeer>();
    dialogs->AddMethod("DisplayOneButtonDialog", DisplayDialog<std::string>);
    dialogs->AddMethod("DisplayTwoButtonDialog", DisplayDialog<std::string, std::string>);
    dialogs->AddMethod("DisplayThreeButtonDialog", DisplayDialog<std::string, std::string, std::string>);
    dialogs->AddMethod("DisplayLoaderDialog", [](Text title, Text message) {
        Replace(s_Loader, "mobile/native/LoaderDialog");
        // The empty button list hides whatever buttons the template has, so the loader closes
        // through `HideLoaderDialog` or when it is replaced.
        s_Loader->SetTexts(title, message, {});
    });
    dialogs->AddMethod("HideLoaderDialog", [] {
        if (s_Loader) s_Loader->Dismiss();
    });
    dialogs->AddMethod("DisplayRateDialog", DisplayRateDialog);
    return JavaObject(dialogs);
}

JavaObject NewSocialSharing() {
    auto sharing = std::make_shared<JavaPeer>();
    sharing->AddMethod("GetShareImageName", [] { return "share.jpg"; });
    sharing->AddMethod("ShareText", [](Text subject, Text text, Text image) {
        Journal::Record(SERVICE, "share", {{"subject", subject}, {"text", text}, {"image", image}});
    });
    return JavaObject(sharing);
}

JavaObject NewLocalNotifications() {
    auto notifications = std::make_shared<JavaPeer>();
    notifications->AddMethod("CreateNotificationChannel", [](Text id, Text name, Text description) {
        Journal::Record(SERVICE, "channel", {{"id", id}, {"name", name}, {"description", description}});
    });
    notifications->AddMethod("CreateNotification",
                             [](int id, Text title, Text content, Text icon, Text largeIcon, int seconds) {
                                 // The delay is only recorded; no timer is started here, and
                                 // `CancelNotification` likewise just adds an entry.
                                 Journal::Record(SERVICE, "notification",
                                                 {{"id", id},
                                                  {"title", title},
                                                  {"content", content},
                                                  {"icon", icon},
                                                  {"largeIcon", largeIcon},
                                                  {"seconds", seconds}});
                             });
    notifications->AddMethod("CancelNotification", [](int id) {
        Journal::Record(SERVICE, "cancelNotification", {{"id", id}});
    });
    return JavaObject(notifications);
}

}  // namespace

Engine::JavaClassDefinition Definition() {
    auto instance = std::make_shared<JavaPeer>();
    instance->AddMethod("Dialogs", NewDialogs);
    instance->AddMethod("SocialSharing", NewSocialSharing);
    instance->AddMethod("LocalNotifications", NewLocalNotifications);

    Engine::JavaClassDefinition plugin{.name = "com.fennlight.yoq.androidnative.YOQ_AndroidNative"};
    plugin.statics->AddMethod("Initialize", [](Text receiver) { s_Receiver = receiver; });
    // One instance serves every caller of this definition, whereas its three methods return fresh
    // objects.
    plugin.statics->SetField("Instance", JavaObject(instance));
    return plugin;
}

}  // namespace Sdk::NativePlugin
