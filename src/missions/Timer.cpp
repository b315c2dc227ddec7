/*
 * Runs a stopwatch on frame time and writes it to three optional labels. While timerRunning is
 * set, Update carries full milliseconds upward, adds the frame's time and redraws. StartTimer
 * shows the object and ResetTimer stops the clock, passes the last reading to listeners and
 * schedules the hiding. Starting a running timer or resetting a stopped one does nothing.
 */
#include "missions/Timer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(Timer);

namespace {
// The shortest text that reads back as the same float.
std::string Shortest(float value) {
    std::array<char, 32> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    // std::to_chars writes no terminating null, so the end pointer marks the length.
    return error == std::errc() ? std::string(buffer.data(), end) : std::string("?");
}
}  // namespace

std::string FormatPadded(float value, int digits) {
    std::array<char, 32> buffer{};
    // The width is a minimum: 7.4 with two digits gives "07", while 1006 with three digits stays
    // "1006".
    std::snprintf(buffer.data(), buffer.size(), "%0*ld", digits, std::lround(value));
    return buffer.data();
}

void Timer::TimerTime::Print() const {
    wt::Log::Info(Shortest(minutes) + ":" + Shortest(seconds) + "." + Shortest(miliseconds));
}

void Timer::Reflect(wt::TypeBuilder<Timer>& t) {
    t.Field("text_Minutes", &Timer::text_Minutes)
        .Field("text_Seconds", &Timer::text_Seconds)
        .Field("text_Miliseconds", &Timer::text_Miliseconds)
        .Event("events.onTimerStart", &Timer::events, &Event::onTimerStart)
        .Event("events.onTimerReset", &Timer::events, &Event::onTimerReset)
        .Field("timerRunning", &Timer::timerRunning)
        .Method("StartTimer", &Timer::StartTimer)
        .Method("ResetTimer", &Timer::ResetTimer)
        .Method("HideTimer", &Timer::HideTimer);
}

void Timer::Start() { timerTime = TimerTime(); }

void Timer::Carry() {
    if (timerTime.miliseconds < 1000.0f) return;
    // From 0 min 59 s 1006 ms the clock goes to 1 min 0 s 0 ms; Update then adds a 16 ms frame and
    // shows 01, 00 and 016.
    if (timerTime.seconds >= 59.0f) {
        timerTime.minutes += 1.0f;
        timerTime.seconds = 0.0f;
    } else {
        timerTime.seconds += 1.0f;
    }
    timerTime.miliseconds = 0.0f;  // what passed 1000 is dropped, so the clock lags the total a little
}

void Timer::ShowClock() {
    if (text_Minutes) text_Minutes->SetText(FormatPadded(timerTime.minutes, 2));
    if (text_Seconds) text_Seconds->SetText(FormatPadded(timerTime.seconds, 2));
    if (text_Miliseconds) text_Miliseconds->SetText(FormatPadded(timerTime.miliseconds, 3));
}

void Timer::Update() {
    if (!timerRunning) return;
    Carry();
    const float dt = wt::Time::deltaTime();
    timerTime.totalSeconds += dt;
    timerTime.miliseconds += dt * 1000.0f;
    ShowClock();
}

void Timer::StartTimer() {
    if (timerRunning) return;
    gameObject().SetActive(true);
    timerRunning = true;
    events.onTimerStart.Invoke();
}

void Timer::ResetTimer() {
    if (!timerRunning) return;
    timerRunning = false;
    // Taken before Reset clears the clock. The copy leaves out the exact total, so listeners read
    // 0 in totalSeconds.
    const TimerTime snapshot(timerTime);
    timerTime.Reset();
    // With timerRunning off the labels are no longer redrawn, so the final time stays readable
    // until the object is hidden.
    Invoke("HideTimer", 2.0f);
    events.onTimerReset.Invoke(snapshot);
}

void Timer::HideTimer() { gameObject().SetActive(false); }

}  // namespace washtown
