/*
 * Tells the device's local time and UTC offset, from the system or from a reading set in its
 * place, and converts such readings to and from ISO 8601 text. Now, UtcOffset, Set and UseSystem
 * each take clockMutex. ParseIso8601 and ToDeviceLocal may call UtcOffset, so they must not run
 * with that lock held: it is not recursive.
 */
#include "platform/engine/DeviceClock.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace wt {
namespace {

using namespace std::chrono;

struct SetClock {
    LocalReading start;
    bool running = false;
    steady_clock::time_point setAt;
};

// The device is one per process, like its clock; the lock keeps a service
// thread's read safe while a test sets it.
std::mutex clockMutex;
std::optional<SetClock> setClock;

minutes SystemOffset() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff counts seconds east of UTC, daylight saving included.
    return duration_cast<minutes>(seconds(local.tm_gmtoff));
}

// Reads the digits of text[at, at + count) into value.
bool Digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

bool Expect(std::string_view text, std::size_t at, char c) { return at < text.size() && text[at] == c; }

// "Z", "+hh:mm" or "-hh:mm" from `at` to the end.
std::optional<minutes> ParseOffset(std::string_view text, std::size_t at) {
    if (text.substr(at) == "Z") return minutes(0);
    int hours = 0, mins = 0;
    // The length is tested first, which keeps text[at] in range.
    if (text.size() != at + 6 || (text[at] != '+' && text[at] != '-') || !Digits(text, at + 1, 2, hours) ||
        !Expect(text, at + 3, ':') || !Digits(text, at + 4, 2, mins) || hours > 23 || mins > 59)
        return std::nullopt;
    const minutes offset = hours * 60min + minutes(mins);
    // The sign covers the minutes too: "-03:30" is -210 minutes.
    return text[at] == '-' ? -offset : offset;
}

}  // namespace

LocalTime DeviceClock::Now() {
    std::lock_guard lock(clockMutex);
    if (!setClock) {
        const auto now = time_point_cast<microseconds>(system_clock::now());
        return LocalTime(now.time_since_epoch() + SystemOffset());
    }
    LocalTime time = setClock->start.time;
    // Set to 12:00:00 and read five seconds later, a running clock gives 12:00:05. The steady
    // clock keeps changes of the system time out of it.
    if (setClock->running) time += duration_cast<microseconds>(steady_clock::now() - setClock->setAt);
    return time;
}

minutes DeviceClock::UtcOffset() {
    std::lock_guard lock(clockMutex);
    return setClock ? setClock->start.utcOffset : SystemOffset();
}

void DeviceClock::Set(LocalReading start, bool running) {
    std::lock_guard lock(clockMutex);
    setClock = SetClock{start, running, steady_clock::now()};
}

void DeviceClock::UseSystem() {
    std::lock_guard lock(clockMutex);
    setClock.reset();
}

std::optional<LocalReading> ParseIso8601(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!Digits(text, 0, 4, y) || !Expect(text, 4, '-') || !Digits(text, 5, 2, mo) || !Expect(text, 7, '-') ||
        !Digits(text, 8, 2, d) || !Expect(text, 10, 'T') || !Digits(text, 11, 2, h) || !Expect(text, 13, ':') ||
        !Digits(text, 14, 2, mi))
        return std::nullopt;
    // The date and time up to the minutes fill indices 0 to 15; seconds, fraction and offset may
    // follow.
    std::size_t at = 16;
    microseconds fraction{0};
    if (Expect(text, at, ':')) {
        if (!Digits(text, at + 1, 2, s)) return std::nullopt;
        at += 3;
        if (Expect(text, at, '.')) {
            long ticks = 0;  // tenths of a microsecond, as the round-trip text writes them
            int digits = 0;
            // Stops after seven digits. An eighth is left for ParseOffset, which refuses it, and
            // the whole text with it.
            for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7; ++at, ++digits)
                ticks = ticks * 10 + (text[at] - '0');
            if (digits == 0) return std::nullopt;
            // Pads to seven digits: ".25" gives 25, then 2500000, which is 250000 microseconds.
            for (; digits < 7; ++digits) ticks *= 10;
            fraction = microseconds(ticks / 10);
        }
    }
    const year_month_day date{year(y), month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
    // The ranges are checked only here, as Digits takes any digits: February 30 and a leap second
    // of 60 are both refused.
    if (!date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    LocalReading reading;
    if (at == text.size()) {
        // Text without an offset is taken as the device's own local time.
        reading.utcOffset = DeviceClock::UtcOffset();
    } else {
        const std::optional<minutes> offset = ParseOffset(text, at);
        if (!offset) return std::nullopt;
        reading.utcOffset = *offset;
    }
    // The time stays as written, with the offset kept beside it and not applied.
    reading.time = local_days(date) + hours(h) + minutes(mi) + seconds(s) + fraction;
    return reading;
}

std::string FormatRoundTrip(const LocalReading& reading) {
    // floor rounds down before 1970 as well, so the time of day left over is never negative.
    const auto dayStart = floor<days>(reading.time);
    const year_month_day date{dayStart};
    const hh_mm_ss clock{reading.time - dayStart};
    const long offset = reading.utcOffset.count();
    // Without its sign, -210 splits into 3 and 30 and prints as -03:30; the remainder of a
    // negative number would bring a second minus.
    const long absolute = offset < 0 ? -offset : offset;
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02ld:%02ld:%02ld.%07ld%c%02ld:%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()), static_cast<long>(clock.subseconds().count() * 10),
                  offset < 0 ? '-' : '+', absolute / 60, absolute % 60);
    return text;
}

LocalTime ToDeviceLocal(const LocalReading& reading) {
    // Goes through UTC: 12:00 at +02:00 is 10:00 UTC, which is 05:00 on a device at -05:00.
    return reading.time - reading.utcOffset + DeviceClock::UtcOffset();
}

}  // namespace wt
