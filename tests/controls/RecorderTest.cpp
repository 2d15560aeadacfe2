/*
 * Records pointer input into CSV files, plays it back, and checks files, labels and clicks, with a
 * bare recorder or through the panel. A line of a file holds the time, the finger, x and y, the
 * phase, the movement in x and y, and whether a press hit the UI. The phases are 0 for a hold, 1
 * for a move, 2 for a press and 3 for a release. The target in the middle of the screen counts its
 * clicks, which shows whether a replay really reached it.
 */
#include "controls/ControlsTest.h"
#include "controls/gestures/SimpleGameControls.h"
#include "controls/recorder/InputRecorderCanvas.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "support/UIAids.h"

namespace Kestrune::Controls {

using namespace Engine;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

class RecorderTest : public ControlsTest {
protected:
    void SetUp() override {
        Start();
        LoadUI(R"({"name": "Target", "components": {"Image": {}, "Button": {}}})");
        Get<Button>("Target").OnClick.SubscribeForever([this] { ++m_Clicks; });
    }

    // Writes the text as given, without the recorder, so that a test can also supply broken lines.
    static void WriteSequence(const std::string& id, std::string_view lines) {
        Files::Write(InputRecorderController::GetCSVFilePathFromID(id), lines);
    }
    static std::string Shown(std::string_view label) { return Get<Text>(label).GetText(); }
    // Hiding turns off the Canvas component, so the panel's object can still be found and asked.
    static bool PanelIsShown() { return InputRecorderCanvas::Instance()->GetComponent<Canvas>()->Enabled(); }

    void StartRecording(const std::string& name) {
        TapUI("Record");
        Get<InputField>("Name").SetText(name);
        TapUI("Go");
    }

    int m_Clicks = 0;
};

TEST_F(RecorderTest, EachEventIsOneLineWhateverTheLanguage) {
    Application::SetLanguage("de");
    // A sixteenth of a second is exact in binary, so the times in the file come out without
    // rounding noise.
    m_FrameTime = 0.0625;
    InputRecorderController recorder;
    EXPECT_FALSE(recorder.StartPlayback());
    ASSERT_TRUE(recorder.StartRecording("a_b"));
    EXPECT_FALSE(recorder.StartRecording("other"));
    Press({270.5f, 480.f});
    Step();
    MoveTo({100.12345f, 480.f});
    Release({100.12345f, 480.f});
    recorder.StopRecording();
    EXPECT_EQ(Files::Read(Application::DataFolder() / "ControlSequence_a_b.csv"),
              "0.0625;0;270.5;480;2;0;0;True\n0.125;0;270.5;480;0;0;0;False\n"
              "0.1875;0;100.1235;480;1;-170.3766;0;False\n0.25;0;100.1235;480;3;0;0;False\n");
    // The length of a sequence is the time of its last line.
    EXPECT_EQ(recorder.LoadSequence("a_b"), 0.25f);
}

TEST_F(RecorderTest, ThePanelRecordsAllButItsOwnTouchesAndPlaysThemBack) {
    InputRecorderCanvas::ShowCanvas();
    InputRecorderCanvas::SetSequenceFilter("menu");
    StartRecording("my run");
    // The filter becomes the first part of the name, the space in "my run" is dropped, and a stamp
    // of digits follows.
    EXPECT_THAT(Shown("Sequence"), MatchesRegex("menu_myrun_[0-9]{6}-[0-9]{6}"));
    EXPECT_FALSE(Object("Play").ActiveSelf());
    RunFor(2.1);
    EXPECT_EQ(Shown("Time"), "00:02");
    TapUI("Target");
    RunFor(1.0);
    TapUI("Stop");
    EXPECT_EQ(Shown("Duration"), "00:03");
    EXPECT_THAT(Testing::TextFaults(), IsEmpty());
    // Only the tap on the target: neither the tap on GO nor the one on Stop.
    EXPECT_THAT(Files::Read(InputRecorderController::GetCSVFilePathFromID(Shown("Sequence"))),
                testing::Optional(MatchesRegex("2\\.[0-9]+;0;270;480;2;0;0;True\n"
                                               "(2\\.[0-9]+;0;270;480;1;0;0;False\n)*"
                                               "2\\.[0-9]+;0;270;480;3;0;0;False\n")));

    TapUI("AutoHide");
    TapUI("Play");
    EXPECT_FALSE(PanelIsShown());
    RunFor(1.05);
    EXPECT_NEAR(Object("Fill").GetRectTransform().GetRect().width, 300.f, 15.f);
    // This click is the one made while recording. The replayed tap is due a little after 2
    // seconds, so at 1.05 it has not come yet, and by 2.25 it has.
    EXPECT_EQ(m_Clicks, 1);
    RunFor(1.2);
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_TRUE(PanelIsShown());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RecorderTest, SequencesAreFilteredBrowsedAndDeleted) {
    for (const char* id : {"global_a_1", "menu_b_2", "menu_c_3"}) WriteSequence(id, "");
    Files::Write(Application::DataFolder() / "other_menu_d.csv", "");
    // A filter is not a plain prefix: "menu_b" finds nothing, although "menu_b_2" exists.
    EXPECT_THAT(InputRecorderController::ListAllSequences("menu_b"), IsEmpty());
    InputRecorderCanvas::ShowCanvas();
    // Browsing wraps around: Previous goes from the first sequence to the last. Deleting that one,
    // "menu_c_3", moves on to "menu_b_2".
    for (const auto& [button, shown] :
         {std::pair{"Next", "global_a_1"}, {"Previous", "menu_c_3"}, {"Delete", "menu_b_2"}}) {
        TapUI(button);
        EXPECT_EQ(Shown("Sequence"), shown);
    }

    InputRecorderCanvas::SetSequenceFilter("menu");
    EXPECT_EQ(Shown("Filter"), "Filter: menu");
    // The first Delete removes the last sequence under this filter. The other buttons then act on
    // an empty list, and "global_a_1" must survive because the filter hides it.
    for (const char* button : {"Delete", "Delete", "Next", "Play"}) TapUI(button);
    EXPECT_EQ(Shown("Sequence"), "No active sequence");
    EXPECT_THAT(InputRecorderController::ListAllSequences(""), ElementsAre("global_a_1"));
}

TEST_F(RecorderTest, NoNameLeadsOutOfTheDataFolder) {
    InputRecorderCanvas::ShowCanvas();
    // The slashes are removed from the first name, which leaves "....out", and the blank one
    // becomes "noname".
    for (const char* name : {"/../../out", "  "}) {
        StartRecording(name);
        TapUI("Stop");
    }
    EXPECT_THAT(InputRecorderController::ListAllSequences(""),
                ElementsAre(HasSubstr("global_....out_"), HasSubstr("global_noname_")));

    const auto outside = Application::DataFolder() / "../victim.csv";
    Files::Write(outside, "1;0;0;0;0;0;0;False\n");
    // With this folder in place, the id used below would resolve to the file outside. Recording,
    // loading and deleting must each refuse it with an error, and the final removal proves that
    // the file was still there.
    std::filesystem::create_directory(Application::DataFolder() / "ControlSequence_x");
    InputRecorderController recorder;
    EXPECT_FALSE(recorder.StartRecording("x/../../victim"));
    EXPECT_EQ(recorder.LoadSequence("x/../../victim"), 0.f);
    recorder.DeleteActiveSequence();
    EXPECT_EQ(TakeErrors().size(), 3u);
    EXPECT_TRUE(std::filesystem::remove(outside));
}

TEST_F(RecorderTest, ABadFileIsReportedCountsAsEmptyAndIsLeftAlone) {
    InputRecorderCanvas::ShowCanvas();
    const auto path = InputRecorderController::GetCSVFilePathFromID("bad");
    const std::optional<std::string> contents[] = {"",
                                                   "1;0;1;1\n",
                                                   "1;0;1;1;2;0;0;False\n2;0;1",
                                                   "1;0;1;1;2;0;0;False\n2;0;1;1;3;0;0;",
                                                   "1;0;1;1;2;0;0;False\n2;0;1;1;3;0;0;Fal",
                                                   "1;0;1;1;2;0;0;False\nx;0;1;1;3;0;0;False\n",
                                                   "1;0;1;1;7;0;0;False\n",
                                                   std::string("\xFF\0;\xC3;;\x80;;;;\xFE\n", 13),
                                                   std::nullopt};
    for (const auto& content : contents) {
        SCOPED_TRACE(testing::PrintToString(content));
        WriteSequence("bad", content.value_or(""));
        InputRecorderCanvas::Instance()->RefreshSequences();
        // The file goes after the refresh, so the panel still offers a sequence that can no longer
        // be read.
        if (!content) std::filesystem::remove(path);
        TapUI("Play");
        // An empty file earns a warning, any other content here an error. An absent value is not
        // equal to "", so the missing file counts among the errors.
        EXPECT_THAT(content == "" ? TakeWarnings() : TakeErrors(), testing::Contains(HasSubstr("The sequence bad ")));
        EXPECT_EQ(Files::Read(path), content);
        EXPECT_EQ(Shown("Duration"), "00:00");
        EXPECT_EQ(Object("Fill").GetRectTransform().GetRect().width, 0.f);
        EXPECT_TRUE(Object("Play").ActiveSelf());
    }
}

TEST_F(RecorderTest, APressOnVanishedUIIsDroppedAndAnEarlyStopLetsGo) {
    // Finger 1 claims to press UI where there is none, so it is dropped with a warning. Finger 0
    // presses the target, and its release at 5 seconds lies beyond the stop.
    WriteSequence("a", "0;1;20;700;2;0;0;True\n0.1;0;270;480;2;0;0;True\n5;0;270;480;3;0;0;False\n");
    SimpleGameControls controls;
    controls.StartControls();
    InputRecorderController recorder;
    recorder.LoadSequence("a");
    recorder.StartPlayback();
    RunFor(0.5);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("unknown UI element")));
    EXPECT_EQ(controls.GetDebugString(), "[0] IPos=270.0,480.0 | Pos=270.0,480.0 | ITS=0.1 | TS=0.1 | PressOnUI\n");
    EXPECT_TRUE(Get<Button>("Target").IsPressed());

    recorder.StopPlayback();
    Step();
    EXPECT_FALSE(Get<Button>("Target").IsPressed());
    EXPECT_EQ(controls.GetDebugString(), "");
    // Letting go at an early stop must not pass for a click.
    EXPECT_EQ(m_Clicks, 0);
}

TEST_F(RecorderTest, FourCornersInQuickSuccessionOpenThePanel) {
    InputRecorderCanvas::ShowCanvas();
    TapUI("Close");
    // Three corners, then a pause long enough to forget them. If they still counted, the next tap,
    // on the fourth corner, would open the panel.
    for (const Vec2& corner : {Vec2(10, 10), Vec2(530, 950), Vec2(530, 10)}) Tap(corner);
    RunFor(1.6);
    // The tap at x 270 is no corner and does not spoil the series. The series takes more than 2.4
    // seconds in all, longer than the pause above, so the limit applies to the gaps and not to the
    // whole.
    for (const Vec2& corner : {Vec2(10, 950), Vec2(10, 10), Vec2(270, 950), Vec2(530, 10)}) {
        Tap(corner);
        RunFor(0.6);
    }
    EXPECT_FALSE(PanelIsShown());
    Tap({530, 950});
    EXPECT_TRUE(PanelIsShown());
}

}  // namespace

}  // namespace Kestrune::Controls
