#pragma once
#include <chrono>
#include <cstdio>
#include <string>

#include "platform/engine/DeviceClock.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace washtown {

// How the calendar's start went.
struct CalendarStart {
    bool error = false;
    std::string errorMessage;
};

// The base of the daily rewards' calendar: its clock, started from the
// device's local time and run on by the frame's unscaled time, and the one
// live instance of the derived type.
template <class T>
class DailyRewardsCore : public wt::Component {
public:
    bool isSingleton = true;  // the scene object survives scene loads
    std::string errorMessage;
    bool isErrorConnect = false;
    wt::LocalTime now{};
    int maxRetries = 3;
    wt::GameEvent<const CalendarStart&> onInitialize;
    bool isInitialized = false;
    static inline wt::InstanceOf<T> _instance;

    void TickTime() {
        if (!isInitialized) return;
        now += std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::duration<float>(wt::Time::unscaledDeltaTime()));
    }

    // "HH:MM:SS" of the span's hours, minutes and seconds; whole days are dropped.
    static std::string GetFormattedTime(std::chrono::microseconds span) {
        using namespace std::chrono;
        const long total = duration_cast<seconds>(span).count();
        char text[32];
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600 % 24, total / 60 % 60, total % 60);
        return text;
    }

protected:
    void Awake() override {
        // A later copy destroys its whole object and the first one stays.
        if (!_instance.KeepFirst(static_cast<T&>(*this))) return;
        if (isSingleton) gameObject().world().DontDestroyOnLoad(gameObject());
    }

    void TakeDeviceTime() {
        now = wt::DeviceClock::Now();
        isInitialized = true;
    }

};

}  // namespace washtown
