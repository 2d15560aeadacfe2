/*
 * Uses the native features through the `YOQNative` access point and checks what reaches the
 * journal or the engine's events. The set-up stores consent and starts the services, so the
 * platform they install is the active one and no welcome screen covers the dialogs. Some tests
 * then put the standalone platform in its place to compare the behaviour without the plugin.
 * Dialog answers come back through callbacks, which the fixture collects in order.
 */
#include "engine/platform/Haptics.h"
#include "engine/platform/Java.h"
#include "engine/render/Texture.h"
#include "foundation/wendle/Mirrelbox.h"
#include "mobile/MobileTest.h"
#include "mobile/core/BuildSettings.h"
#include "mobile/native/YOQNative.h"
#include "mobile/native/standalone/StandaloneNative.h"

namespace {

using namespace Kestrune::MobileToolkit::Native;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

class NativeTest : public MobileTest {
protected:
    void SetUp() override {
        // The profile needs a running runtime and the services need the stored answer, hence this
        // order.
        Start();
        AnswerConsent();
        StartServices();
    }

    // Makes a button callback that notes `text`. The callback keeps its own copy of the text but
    // points to the fixture, so it must not be called after the test has ended.
    IDialogs::Callback Note(std::string text) {
        return [this, text] { m_Answers.push_back(text); };
    }

    std::vector<std::string> m_Answers;
};

TEST_F(NativeTest, ADialogAnswersThroughItsOwnCallbacksOnly) {
    // This form has one callback for three buttons, which receives the button's number. It opens
    // the second dialog while the first is still answering, so the first answer must not close or
    // answer the new one.
    YOQNative::Dialogs().ShowDialog("Pick", "", "a", "b", "c", [this](int button) {
        m_Answers.push_back(std::to_string(button));
        YOQNative::Dialogs().ShowDialog("Sure?", "", "Yes", Note("yes"), "No", Note("no"));
    });
    TapObject("Button2");
    // The second dialog has two buttons, so the third is hidden.
    EXPECT_FALSE(Object("Button2").ActiveSelf());
    TapObject("Button1");
    // Both dialogs are answered by now. Whatever the messages hold, a number out of range, no
    // number or nothing, no callback may run again, and three of the five give a warning.
    for (const char* stray : {"2", "-1", "1x", "", "99999999999"}) {
        Engine::Java::PostMessage("Native", "DialogCallback", stray);
    }
    Step();

    EXPECT_THAT(m_Answers, ElementsAre("2", "no"));
    EXPECT_EQ(TakeWarnings().size(), 3u);
    EXPECT_FALSE(Engine::Scene::FindObject("Dialog"));
}

TEST_F(NativeTest, TheLoaderGoesWhenHiddenAndAPlaytestAsksForNoRating) {
    YOQNative::Dialogs().ShowLoaderDialog("Wait", "");
    EXPECT_TRUE(Object("LoaderDialog").ActiveSelf());
    YOQNative::Dialogs().HideLoaderDialog();
    YOQNative::Dialogs().ShowRateDialog();
    TapObject("Star4");
    // From here on a request for a rating is ignored: no dialog comes up, and the four stars given
    // before remain the only rating.
    Kestrune::MobileToolkit::BuildSystem::BuildSettings::GetSettings()->IsPlaytestBuild = true;
    YOQNative::Dialogs().ShowRateDialog();

    EXPECT_EQ(Journal({{"call", "rating"}, {"stars", 4}}).size(), 1u);
    EXPECT_FALSE(Engine::Scene::FindObject("RateDialog"));
}

TEST_F(NativeTest, NotificationsNeedTheirOneChannel) {
    ILocalNotifications& notifications = YOQNative::LocalNotifications();
    // Without a channel this is an error and the notification is lost. It isn't kept for later
    // either, as the single scheduled entry below shows.
    notifications.ScheduleNotification(1, "Early", "", "", 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Not initialized")));

    notifications.Initialize("daily", "Daily", "");
    // The first channel stays and a second call is ignored, so only one channel entry is written.
    notifications.Initialize("other", "Other", "");
    notifications.ScheduleNotification(2, "Gift", "", "key", Engine::LocalNow() + std::chrono::hours(1));
    notifications.CancelNotification(2);

    EXPECT_EQ(Journal({{"call", "channel"}}).size(), 1u);
    const auto scheduled = Journal({{"call", "notification"}});
    ASSERT_EQ(scheduled.size(), 1u);
    // The point in time is turned into a delay: one hour ahead gives 3600 seconds, less the time
    // that passes in between, hence the tolerance of 30.
    EXPECT_NEAR(scheduled[0]["seconds"].get<int>(), 3600, 30);
    EXPECT_EQ(Journal({{"call", "cancelNotification"}, {"id", 2}}).size(), 1u);
}

TEST_F(NativeTest, ASharedImageIsWrittenAsAJpg) {
    Engine::Texture image({8, 8}, Engine::Color::Red());
    YOQNative::SocialSharing().ShareImageWithCaption("Look", "I won", image);
    YOQNative::SocialSharing().ShareText("Look", "I won");

    const auto shares = Journal({{"call", "share"}});
    // The two bytes are the marker that each JPEG file begins with, so this checks the encoding
    // and not just the file's name.
    EXPECT_THAT(Engine::Files::Read(shares.at(0)["image"].get<std::string>()).value_or(""),
                testing::StartsWith("\xff\xd8"));
    // A share of text alone still has the `image` member, but empty.
    EXPECT_EQ(shares.at(1)["image"], "");
}

TEST_F(NativeTest, OnlyADeviceWithAVibratorVibrates) {
    std::vector<float> lengths;
    const auto listening =
        Engine::Haptics::OnVibrated.SubscribeScoped([&](float seconds) { lengths.push_back(seconds); });
    YOQNative::Vibrations().VibrateShort();
    // With support switched off the second call must do nothing, so only the first length is in
    // the list.
    Engine::Haptics::SimulateSupport(false);
    YOQNative::Vibrations().VibrateShort();

    EXPECT_THAT(lengths, ElementsAre(0.033f));
}

TEST_F(NativeTest, TrackingIsAuthorizedOnEitherPlatform) {
    // This asks the platform that start-up installed. The standalone one replaces it below and has
    // to give the same answer.
    EXPECT_EQ(YOQNative::TrackingAuthorization().GetTrackingAuthorizationStatus(),
              TrackingAuthorizationStatus::Authorized);
    YOQNative::SetActivePlatform(Spawn<Standalone::StandaloneNative>());
    EXPECT_EQ(YOQNative::TrackingAuthorization().GetTrackingAuthorizationStatus(),
              TrackingAuthorizationStatus::Authorized);
}

TEST_F(NativeTest, WithoutThePluginADialogAnswersItsFirstButtonAtOnce) {
    YOQNative::SetActivePlatform(Spawn<Standalone::StandaloneNative>());
    YOQNative::Dialogs().ShowDialog("Sure?", "", "Yes", Note("yes"), "No", Note("no"));

    // No frame has run since the call, so the callback was called inside `ShowDialog`. A caller
    // has to be ready for an answer before the call returns.
    EXPECT_THAT(m_Answers, ElementsAre("yes"));
    EXPECT_THROW(YOQNative::SocialSharing().GetShareImageLocation(), Engine::NotImplementedError);
}

TEST_F(NativeTest, TheStorageClassKeepsDocumentsInTheDataFolder) {
    using Wendle::Factory::Mirrelbox::Mirrelbox;
    // A document that doesn't exist gives no value rather than an empty text or an error.
    EXPECT_EQ(Mirrelbox::ReadDocument("config.json"), std::nullopt);
    Mirrelbox::WriteDocument("config.json", "{}");

    EXPECT_EQ(Engine::Files::Read(m_Options.dataFolder / "config.json"), "{}");
    EXPECT_EQ(Mirrelbox::ReadDocument("config.json"), "{}");
    // The list holds paths, hence the match on their ends. The lock file is left out because it
    // isn't a document.
    EXPECT_THAT(Mirrelbox::ListDocuments(), testing::AllOf(Contains(testing::EndsWith("/config.json")),
                                                           testing::Not(Contains(testing::EndsWith("/.lock")))));
}

}  // namespace
