#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace wt {

// A reading of the device's calendar clock: the local wall-clock time and the
// local time zone's offset from UTC at that moment.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

struct LocalReading {
    LocalTime time;
    std::chrono::minutes utcOffset{0};
};

// The one clock of the device's local date and time. The game reads it only
// here, so tests and `--clock` can put the device at any date.
namespace DeviceClock {
LocalTime Now();
std::chrono::minutes UtcOffset();
// From now on the clock reads `start` (with its offset); `running` lets it go
// on in real time from there, otherwise it stands still until set again.
void Set(LocalReading start, bool running);
// Back to the system's own clock and time zone.
void UseSystem();
}  // namespace DeviceClock

// ISO 8601 "2026-12-23T10:00", with optional seconds, up to seven digits of
// fraction and a "Z" or "+hh:mm" offset (without one: the device's offset).
std::optional<LocalReading> ParseIso8601(std::string_view text);
// The round-trip text "2026-12-23T10:00:00.0000000+01:00", which ParseIso8601 reads back.
std::string FormatRoundTrip(const LocalReading& reading);
// `reading` as the same instant on this device's local clock.
LocalTime ToDeviceLocal(const LocalReading& reading);

}  // namespace wt
