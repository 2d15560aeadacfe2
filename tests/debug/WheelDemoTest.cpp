/*
 * Flings the demo's wheel with pointer drags and checks tickets, prizes and drawing. SetUp opens
 * the demo before each test; a ticket, got free or for a video, normally has to be taken before
 * Fling has any effect, and AwaitPrize then waits for the coasting to end. Other tests skip the
 * drag, setting the rotation and raising OnWheelRotating themselves, to examine the pointer and
 * the slot borders at chosen angles.
 */
#include <algorithm>

#include "debug/TemplateDemoTest.h"
#include "support/SoundRecorder.h"
#include "templates/wheel/Tick.h"
#include "templates/wheel/TicketManager.h"

using namespace Engine;
using namespace Kestrune::FortuneWheel;
using namespace Testing;
using testing::Contains;
using testing::IsEmpty;

namespace {

class WheelDemo : public TemplateDemoTest {
protected:
    void SetUp() override { Launch("fortune-wheel"); }

    static FortuneWheel& Wheel() { return Get<FortuneWheel>("Wheel"); }
    static float Angle() { return Wheel().GetTransform().EulerAngles().z; }
    static bool IsDrawn(std::string_view path) { return Get<Image>(path).Enabled(); }

    /// Drags around the hub by that many degrees a frame, and lets go.
    void Fling(float step, int frames = 3) {
        // A point 150 pixels from the hub at that angle, so the drag follows a circle and its step
        // is a pure rotation.
        const auto at = [](float degrees) {
            return ScreenPointOf(Object("Hub")) + Vec2(RotationZ(degrees) * Vec3(150.f, 0.f, 0.f));
        };
        Press(at(0.f));
        for (int i = 1; i <= frames; ++i) MoveTo(at(step * static_cast<float>(i)));
        Release(at(step * static_cast<float>(frames)));
    }

    void AwaitPrize() {
        ASSERT_TRUE(Wheel().IsFreeWheeling());
        ASSERT_TRUE(RunUntil([] { return !Wheel().IsFreeWheeling(); }, 30.0));
    }

    /// The number that is drawn nearest to the pointer's tip.
    static int PrizeByEye() {
        // Judges by the labels on screen, independently of the wheel's own choice of slot; the
        // label found must start with a number for stoi.
        const Vec2 tip = ScreenPointOf(Object("Pointer"), {0.5f, 0.1f});
        const auto labels = Wheel().GetComponentsInChildren<Text>();
        const auto distance = [tip](Ref<Text> label) { return glm::distance(ScreenPointOf(label->Object()), tip); };
        return std::stoi(std::ranges::min(labels, {}, distance)->GetText());
    }

    /// Gives the wheel that many slots, which go round its first eight prizes.
    void Divide(std::size_t count) {
        // Kept from the first call on, since Slots later returns what the last call set. With 14
        // slots, slot 8 takes prize 0 again and slot 13 takes prize 5.
        if (m_Prizes.empty()) m_Prizes = Wheel().Slots();
        std::vector<WheelSlotData> slots;
        for (std::size_t i = 0; i < count; ++i) slots.push_back(m_Prizes[i % m_Prizes.size()]);
        Wheel().SetSlots(slots);
        Step();
    }

private:
    std::vector<WheelSlotData> m_Prizes;
};

TEST_F(WheelDemo, EachFlingPaysTheSlotUnderThePointerUntilTheTicketsRunOut) {
    EXPECT_THAT(TextFaults(), IsEmpty());
    Fling(10.f);
    // Half of a 45 degree slice, the angle at which the wheel starts with eight slots.
    EXPECT_NEAR(Angle(), 22.5f, 0.01f) << "it turned without a ticket";

    const float steps[] = {9.f, -7.f, 3.3f, -11.f, 30.f, -2.6f, 5.1f, -4.2f};
    for (int spin = 0; spin < 8; ++spin) {
        EXPECT_EQ(TextOf("Tickets/Count"), std::to_string(8 - spin));
        if (spin < 4) {
            TapUI("FreeButton");
        } else {
            StartVideo();
            WatchAd();
        }
        EXPECT_FALSE(Object("WheelScreen/CloseButton").ActiveSelf());
        const int before = Bank().Coins();
        Fling(steps[spin]);
        EXPECT_TRUE(IsDrawn("Machine/Rays"));
        AwaitPrize();
        EXPECT_EQ(Bank().Coins() - before, PrizeByEye()) << "at " << Angle();
        EXPECT_FALSE(IsDrawn("Machine/Rays"));
        Step();
    }
    RunFor(2.0);
    EXPECT_EQ(TextOf("Balance"), std::to_string(Bank().Coins()));
    EXPECT_TRUE(Object("NoSpinButton").ActiveSelf());
    EXPECT_THAT(TextFaults(), IsEmpty());

    TapUI("WheelScreen/CloseButton");
    Step(2);
    TapUI("MenuButton");
    RunFor(0.5);
    EXPECT_TRUE(IsTappable(Object("NoSpinButton")));
}

TEST_F(WheelDemo, AnAbandonedVideoGivesNoSpin) {
    // A negative count acts as zero: the 4 still shown are the video tickets.
    Get<TicketManager>("Wheel").SetFreeSpinsCount(-3);
    EXPECT_EQ(TextOf("Tickets/Count"), "4");
    Object("FreeButton").SetActive(false);
    Object("VideoButton").SetActive(true);
    Step();
    StartVideo();
    CloseAd();
    Fling(10.f);
    EXPECT_FALSE(Wheel().IsFreeWheeling());
    EXPECT_EQ(TextOf("Tickets/Count"), "4");
}

TEST_F(WheelDemo, AWeakFlingPaysNothingAndBringsTheHand) {
    TapUI("FreeButton");
    RunFor(1.0);
    EXPECT_TRUE(IsDrawn("Hand"));
    Fling(1.5f);
    EXPECT_FALSE(IsDrawn("Hand"));
    RunFor(3.0);
    EXPECT_TRUE(IsDrawn("Hand"));
    EXPECT_EQ(Bank().Coins(), 0);

    Fling(3.f);
    RunFor(1.8);
    Tap({20.f, 20.f});
    AwaitPrize();
    EXPECT_FALSE(IsDrawn("Hand"));
}

TEST_F(WheelDemo, ADragStepIsCappedAndTheWheelCoastsAtThatSpeed) {
    SoundRecorder recorder;
    TapUI("FreeButton");
    std::vector<float> turns;
    Wheel().OnWheelRotating.Subscribe(Wheel(), [&](float step) { turns.push_back(step); });
    Fling(-35.f, 1);
    RunFor(2.0);
    EXPECT_FLOAT_EQ(turns.at(0), -12.f);
    // The cap of 12 degrees a frame becomes 12 * 180 / 60 = 36 degrees a frame once released.
    // After two seconds it has slowed to about 28.2.
    EXPECT_NEAR(turns.at(50), -12.f * 180.f / 60.f, 0.01f);
    EXPECT_NEAR(turns.back(), -9.4f * 180.f / 60.f, 0.5f);
    EXPECT_THAT(recorder.Take().clips, Contains("peg"));
}

TEST_F(WheelDemo, AKnobHoldsThePointerInTheSliceThatItComesFrom) {
    TapUI("FreeButton");
    const auto prize = [] { return Wheel().GetSelectedSlot().baseWheelSlotDataAsset->DisplayText(); };
    const auto turnBy = [&](float step, int frames) {
        for (int i = 0; i < frames; ++i) {
            Wheel().GetTransform().SetRotation(RotationZ(Angle() + step));
            Wheel().OnWheelRotating.Raise(step);
            Step();
        }
    };
    // The wheel starts in mid-slice, 22.5 degrees from the border, so 27 degrees take it 4.5 past.
    // The knob still holds the pointer, so the old prize stands; 18 more degrees reach the next
    // mid-slice and the new prize. Turning 27 back crosses the same border by 4.5 the other way,
    // with the lean mirrored and the prize held again.
    turnBy(1.f, 27);
    EXPECT_NEAR(Get<Tick>("Pointer").Lean(), -45.f * 14.5f / 20.f, 0.1f);
    EXPECT_EQ(prize(), "1000");
    turnBy(1.f, 18);
    EXPECT_EQ(Get<Tick>("Pointer").Lean(), 0.f);
    EXPECT_EQ(prize(), "100");
    turnBy(-1.f, 27);
    EXPECT_NEAR(Get<Tick>("Pointer").Lean(), 45.f * 14.5f / 20.f, 0.1f);
    EXPECT_EQ(prize(), "100");
}

TEST_F(WheelDemo, OneSlotIsUnderThePointerAtEveryAngle) {
    for (const std::size_t count : {1u, 7u, 8u, 40u}) {
        Divide(count);
        // Half-degree steps cover the full turn. Eight or 40 slots put borders on whole degrees,
        // where a rounding slip could select two slots or none.
        for (int half = 0; half <= 720; ++half) {
            Wheel().GetTransform().SetRotation(RotationZ(static_cast<float>(half) / 2.f - 1e-5f));
            Wheel().OnWheelRotating.Raise(1.f);
            const auto isSelected = [](const WheelSlotData& slot) { return Wheel().IsSelected(slot.Slot); };
            ASSERT_EQ(std::ranges::count_if(Wheel().Slots(), isSelected), 1) << count << " slots at " << Angle();
        }
    }
}

TEST_F(WheelDemo, RandomInputGetsOnePrizeForEveryTicket) {
    int prizes = 0;
    Bank().OnCoinsEarned.Subscribe(Bank(), [&](int, std::optional<Vec3>) { ++prizes; });
    Abuse();
    // A hidden close button means that a ticket was taken but not yet flung: with 5 prizes won,
    // the count then shows 8 - 5 - 1 = 2.
    const int unflung = Object("WheelScreen/CloseButton").ActiveSelf() ? 0 : 1;
    EXPECT_GT(prizes, 0);
    EXPECT_EQ(TextOf("Tickets/Count"), std::to_string(8 - prizes - unflung));
}

TEST_F(WheelDemo, AForcedRollEndsOnItsSlotAndPaysOnce) {
    int payments = 0;
    Bank().OnCoinsEarned.Subscribe(Bank(), [&](int, std::optional<Vec3>) { ++payments; });
    for (const std::size_t count : {8u, 14u, 24u}) {
        Divide(count);
        for (const int index : {0, 3, 7}) {
            Wheel().ActivateWheel();
            Wheel().Cheat(index);
            Fling(index == 3 ? -2.5f : 2.5f);
            AwaitPrize();
            RunFor(1.5);
            // Compared by slot and not by prize, since prizes repeat beyond eight slots: slots 3
            // and 11 carry the same one.
            EXPECT_TRUE(Wheel().IsSelected(Wheel().Slots()[static_cast<std::size_t>(index)].Slot))
                << index << " of " << count;
            // The exchange resets the count for the next roll; the 1.5 seconds before it leave
            // time for a second payment to show.
            EXPECT_EQ(std::exchange(payments, 0), 1);
        }
    }
}

}  // namespace
