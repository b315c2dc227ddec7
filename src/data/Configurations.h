/*
 * Holds the tuning values, with in-class defaults that stand wherever no authored value replaces
 * them.
 */
#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

struct PlayerConfiguration {
    int freeCoins = 0;
    float levelCompleteDelay = 2.0f;
    bool useCrosshair = false;
    bool skipDrivingForAllLevels = false;
    float skipLevelPercentage = 0.85f;

    static void Reflect(wt::RecordBuilder<PlayerConfiguration>& r);
};

struct SettingsConfiguration {
    float sound = 1.0f;   // reserved
    float volume = 1.0f;  // reserved
    float trackPadSensitivityFPS = 1.0f;
    float trackPadSensitivityTPS = 1.0f;
    // At 250, a count of 500 coins takes two seconds.
    float coinsCountingSpeed = 250.0f;  // coins per second

    static void Reflect(wt::RecordBuilder<SettingsConfiguration>& r);
};

// The tuning values section.
struct Configurations {
    // Both groups are held by value, so the default Configurations that GameSettings creates for a
    // missing section is complete at once.
    PlayerConfiguration playerConfig;
    SettingsConfiguration settingsConfig;

    static void Reflect(wt::RecordBuilder<Configurations>& r);
};

}  // namespace washtown
