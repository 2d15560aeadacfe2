/*
 * Supplies features that need no device, behind the same interfaces as the real ones. `OnCreate`
 * adds one component for each feature to its own object and stores it in the references inherited
 * from `NativePlatform`.
 */
#include "mobile/native/standalone/StandaloneNative.h"

#include "engine/core/Errors.h"

namespace Kestrune::MobileToolkit::Native::Standalone {
namespace {

// Joins the component base to an interface, so that a feature can be added to an object and still
// be stored by its interface.
template <class Interface>
class StandaloneNativeFeature : public Engine::Component, public Interface {};

class Dialogs : public StandaloneNativeFeature<IDialogs> {
    void ShowLoaderDialog(Text, Text) override {}
    void HideLoaderDialog() override {}
    void ShowRateDialog() override {}

    void Display(Text, Text, const std::vector<std::string>&, IndexCallback callback) override {
        // Runs before `ShowDialog` returns, so whatever the callback uses has to be ready before
        // the dialog is shown. Index 0 reaches `callback0` in the forms with separate callbacks.
        if (callback) callback(0);
    }
};

class SocialSharing : public StandaloneNativeFeature<ISocialSharing> {
    std::string GetShareImageLocation() override { throw Engine::NotImplementedError("Sharing needs the plugin"); }
    void ShareText(const std::string&, const std::string&) override {}
    // Never asks for the location, so it does not raise the error above.
    void ShareImageWithCaption(const std::string&, const std::string&, Engine::Texture&) override {}
};

// The interface still keeps its flag, so scheduling before `Initialize` logs the error here too.
class LocalNotifications : public StandaloneNativeFeature<ILocalNotifications> {
    void CreateChannel(Text, Text, Text) override {}
    void Schedule(int, Text, Text, Text, int) override {}
    void Cancel(int) override {}
};

class Vibrations : public StandaloneNativeFeature<IVibrations> {
    bool HasVibration() override { return false; }
    void VibrateShort() override {}
};

class TrackingAuthorization : public StandaloneNativeFeature<ITrackingAuthorization> {};

}  // namespace

void StandaloneNative::OnCreate() {
    m_DialogsFeature = Object().AddComponent<Standalone::Dialogs>();
    m_SharingFeature = Object().AddComponent<Standalone::SocialSharing>();
    m_LocalNotificationsFeature = Object().AddComponent<Standalone::LocalNotifications>();
    m_VibrationsFeature = Object().AddComponent<Standalone::Vibrations>();
    m_TrackingAuthorizationFeature = Object().AddComponent<Standalone::TrackingAuthorization>();
}

}  // namespace Kestrune::MobileToolkit::Native::Standalone
