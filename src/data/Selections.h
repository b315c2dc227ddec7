#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

class Mission;

struct LevelSelection {
    int themeNo = 1;
    int taskNo = 1;
    // The mission whose detail is the chosen task's info (its `missionDetail`);
    // a handle, so a mission gone with its scene reads as none.
    wt::Ref<Mission> taskInfo;

    static void Reflect(wt::RecordBuilder<LevelSelection>& r);
    void ResetSelection() {
        themeNo = 1;
        taskNo = 1;
    }
};

struct VehicleSelection {
    int vehicleID = 1;
    static void Reflect(wt::RecordBuilder<VehicleSelection>& r);
    void ResetSelection() { vehicleID = 1; }
};

struct WeaponSelection {
    int weaponID = 1;
    static void Reflect(wt::RecordBuilder<WeaponSelection>& r);
    void ResetSelection() { weaponID = 1; }
};

// The player's current choices, shared between scenes for the run; never saved.
struct Selections {
    LevelSelection levelSelection;
    VehicleSelection vehicleSelection;
    WeaponSelection weaponSelection;

    static void Reflect(wt::RecordBuilder<Selections>& r);
    void ResetAllSelections() {
        levelSelection.ResetSelection();
        weaponSelection.ResetSelection();
        vehicleSelection.ResetSelection();
    }
};

}  // namespace washtown
