/*
 * Drives a timer through simulated frames and checks its three labels, its clock values and its
 * events. The fixture wires labels and listeners first and then runs one frame, so a test begins
 * with a timer that is set up but not started. Starts are counted and reset snapshots are kept in
 * order, so a test can also show that an event was not raised.
 */
#include <string>
#include <vector>

#include "missions/Timer.h"
#include "support/HeadlessWorld.h"

namespace washtown::testing {
namespace {

class TimerTest : public HeadlessWorld {
protected:
    TimerTest() {
        timer.text_Minutes = &Label("minutes");
        timer.text_Seconds = &Label("seconds");
        timer.text_Miliseconds = &Label("ms");
        timer.events.onTimerStart.AddListener([this] { ++starts; });
        timer.events.onTimerReset.AddListener([this](const Timer::TimerTime& t) { snapshots.push_back(t); });
        Frames(1);
    }
    wt::Text& Label(const std::string& name) { return world.CreateObject(name).AddComponent<wt::Text>(); }
    std::string Shown() const {
        return timer.text_Minutes->text + ":" + timer.text_Seconds->text + "." + timer.text_Miliseconds->text;
    }

    // The base class and its world are built before this initialiser runs, and the reference is
    // bound before the constructor body uses it.
    Timer& timer = world.CreateObject("Timer").AddComponent<Timer>();
    int starts = 0;
    std::vector<Timer::TimerTime> snapshots;
};

TEST_F(TimerTest, CarriesSecondsIntoMinutesAndShowsAFourDigitFrameBeforeTheCarry) {
    timer.StartTimer();
    // Starting from 59 makes one second carry ripple through to the minutes.
    timer.timerTime.seconds = 59.0f;
    Frames(8, 0.127f);  // 8 x 127 ms = 1016 ms: the carry comes on the next frame
    EXPECT_EQ(Shown(), "00:59.1016");
    // The carry restarts milliseconds at 0 before this frame's 127 are added. Keeping the
    // remainder would show 143, from 1016 + 127 - 1000.
    Frames(1, 0.127f);
    EXPECT_EQ(Shown(), "01:00.127") << "what passed 1000 ms is dropped";
    EXPECT_NEAR(timer.timerTime.totalSeconds, 9 * 0.127f, 1e-4f) << "the total does not lag";
}

TEST_F(TimerTest, StandsStillWhileTheTimeScaleIsZero) {
    timer.StartTimer();
    Frames(30);
    const std::string before = Shown();
    wt::Time::SetTimeScale(0.0f);
    Frames(60);
    EXPECT_EQ(Shown(), before);
}

TEST_F(TimerTest, StartAndResetRaiseOnlyOnChangeAndResetSnapshotsTheClock) {
    timer.ResetTimer();
    EXPECT_TRUE(snapshots.empty());
    timer.StartTimer();
    timer.StartTimer();
    EXPECT_EQ(starts, 1);
    Frames(90);
    // The snapshot must be taken before the clock is cleared: it still holds 1 second while the
    // live clock reads 0.
    timer.ResetTimer();
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_EQ(snapshots[0].seconds, 1.0f);
    EXPECT_EQ(snapshots[0].totalSeconds, 0.0f) << "the snapshot copies the displayed clock only";
    EXPECT_EQ(timer.timerTime.miliseconds, 0.0f);
    EXPECT_EQ(timer.text_Seconds->text, "01") << "labels keep their last values";
}

TEST_F(TimerTest, HidesTwoSecondsAfterAResetEvenWhenRestartedMeanwhile) {
    timer.StartTimer();
    Frames(10);
    timer.ResetTimer();
    Seconds(1.0f);
    timer.StartTimer();
    // Now 2.1 s have passed since the reset but only 1.1 s since the restart, so the delay counts
    // from the reset and the restart does not cancel it.
    Seconds(1.1f);
    EXPECT_FALSE(timer.gameObject().activeSelf());
    EXPECT_TRUE(timer.timerRunning);
    timer.StartTimer();
    EXPECT_FALSE(timer.gameObject().activeSelf()) << "a running timer does not show itself again";
}

TEST(TimerFormat, RoundsToTheNearestWholeAndPads) {
    EXPECT_EQ(FormatPadded(0.0f, 2), "00");
    EXPECT_EQ(FormatPadded(7.5f, 2), "08");
    EXPECT_EQ(FormatPadded(999.4f, 3), "999");
    // The width is a minimum: 1016 keeps its four digits.
    EXPECT_EQ(FormatPadded(1016.2f, 3), "1016");
}

TEST_F(TimerTest, PrintWritesTheClockInOneLine) {
    Timer::TimerTime time;
    time.minutes = 2;
    time.seconds = 5;
    time.miliseconds = 16.5f;
    time.Print();
    // Printing neither pads nor rounds, unlike the labels; the last dot belongs to 16.5 itself.
    EXPECT_TRUE(log.Contains(wt::LogLevel::Info, "2:5.16.5"));
}

}  // namespace
}  // namespace washtown::testing
