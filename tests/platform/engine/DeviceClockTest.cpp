/*
 * Checks the replaceable device clock together with the ISO 8601 parser and the round-trip
 * formatter. A reading pairs a local time with its UTC offset, and tests set a fixed clock first
 * where the result depends on the device's own offset. The clock is shared static state, so the
 * fixture puts the system clock back after each test.
 */
#include "platform/engine/DeviceClock.h"

#include <gtest/gtest.h>

namespace wt {
namespace {

using namespace std::chrono;

constexpr LocalTime At(year_month_day date, hours h, minutes m = 0min) {
    return LocalTime(local_days(date) + h + m);
}

class DeviceClockTest : public ::testing::Test {
protected:
    ~DeviceClockTest() override { DeviceClock::UseSystem(); }
};

TEST_F(DeviceClockTest, Iso8601TimesReadAsWrittenAndBadOnesAreRefused) {
    DeviceClock::Set({At(2026y / 1 / 1, 0h), 60min}, false);
    struct Case {
        const char* text;
        LocalTime time;
        minutes offset;
    };
    // A text without an offset takes the device's, here the 60 minutes set above; Z means 0. The
    // sign covers hours and minutes, so -05:30 gives -330. A seventh fraction digit is cut, not
    // rounded: .1234567 becomes 123456 us.
    const Case good[] = {
        {"2026-12-24T09:30", At(2026y / 12 / 24, 9h, 30min), 60min},
        {"2026-12-24T09:30:15Z", At(2026y / 12 / 24, 9h, 30min) + 15s, 0min},
        {"2026-12-24T09:30:15.5-05:30", At(2026y / 12 / 24, 9h, 30min) + 15500ms, -330min},
        {"2024-02-29T23:59:59.1234567+02:00", At(2024y / 2 / 29, 23h, 59min) + 59s + 123456us, 120min},
    };
    for (const Case& c : good) {
        const auto reading = ParseIso8601(c.text);
        ASSERT_TRUE(reading) << c.text;
        EXPECT_EQ(reading->time, c.time) << c.text;
        EXPECT_EQ(reading->utcOffset, c.offset) << c.text;
    }
    for (const char* bad : {"", "tomorrow", "2026-12-24", "2026-12-24 09:30", "2025-02-29T10:00", "2026-12-24T24:00",
                            "2026-12-24T09:30:15.", "2026-12-24T09:30+1", "2026-12-24T09:30:00Zjunk"})
        EXPECT_FALSE(ParseIso8601(bad)) << bad;
}

TEST_F(DeviceClockTest, RoundTripTextReadsBackToTheSameInstant) {
    const LocalReading reading{At(2026y / 3 / 5, 7h, 4min) + 9s + 250ms, -90min};
    const std::string text = FormatRoundTrip(reading);
    // The fraction is padded to seven digits, so 250 ms is written as .2500000.
    EXPECT_EQ(text, "2026-03-05T07:04:09.2500000-01:30");
    const auto back = ParseIso8601(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->time, reading.time);
    EXPECT_EQ(back->utcOffset, reading.utcOffset);

    // Read on a device two and a half hours east, the same instant is later on its wall clock.
    DeviceClock::Set({At(2026y / 3 / 5, 12h), 60min}, false);
    // 07:04 at -90 minutes is 08:34 UTC, which is 09:34 at +60: 150 minutes later.
    EXPECT_EQ(ToDeviceLocal(*back), reading.time + 150min);
}

TEST_F(DeviceClockTest, ASetClockStandsStillOrRunsOn) {
    const LocalTime start = At(2030y / 6 / 1, 8h);
    DeviceClock::Set({start, 0min}, false);
    EXPECT_EQ(DeviceClock::Now(), start);
    EXPECT_EQ(DeviceClock::Now(), start);
    DeviceClock::Set({start, 0min}, true);
    const LocalTime later = DeviceClock::Now();
    // A running clock starts from the set time, and the one-minute limit leaves room for a slow
    // machine.
    EXPECT_GE(later, start);
    EXPECT_LT(later, start + 1min);
}

}  // namespace
}  // namespace wt
