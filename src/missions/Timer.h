#pragma once
#include <string>

#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace washtown {

// The level stopwatch: minutes, seconds and milliseconds of game time,
// written into its labels every frame while it runs.
class Timer : public wt::Component {
public:
    class TimerTime {
    public:
        TimerTime() = default;
        // Copies the displayed clock (not the exact total).
        TimerTime(const TimerTime& other)
            : minutes(other.minutes), seconds(other.seconds), miliseconds(other.miliseconds) {}
        TimerTime& operator=(const TimerTime&) = default;

        void Reset() { totalSeconds = minutes = seconds = miliseconds = 0.0f; }
        // One log line: minutes:seconds.miliseconds.
        void Print() const;

        float totalSeconds = 0.0f;
        float minutes = 0.0f;
        float seconds = 0.0f;
        float miliseconds = 0.0f;
    };

    struct Event {
        wt::GameEvent<> onTimerStart;
        wt::GameEvent<const TimerTime&> onTimerReset;
    };

    static void Reflect(wt::TypeBuilder<Timer>& t);

    Event& Events() { return events; }

    void StartTimer();
    void ResetTimer();
    void HideTimer();

    TimerTime timerTime;
    wt::Ref<wt::Text> text_Minutes;
    wt::Ref<wt::Text> text_Seconds;
    wt::Ref<wt::Text> text_Miliseconds;
    Event events;
    bool timerRunning = false;

protected:
    void Start() override;
    void Update() override;

private:
    void Carry();
    void ShowClock();
};

// A number rounded to the nearest whole, zero-padded to at least `digits` digits ("00", "000").
std::string FormatPadded(float value, int digits);

}  // namespace washtown
