/*
 * Carries positions, rotations and the last mission from one gameplay run to the next, with one
 * method that puts them back to their starting values.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Engine.h"

namespace washtown {

class Mission;

// Values handed from one gameplay-scene run to the next; never saved.
struct GamePlayVariables {
    glm::vec3 playerPosition{0.0f};
    glm::vec3 vehiclePosition{0.0f};
    // glm's constructor takes w first, so this is the identity rotation.
    glm::quat playerRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat vehicleRotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool comingFromGP = false;
    wt::Ref<Mission> playedMission;
    int lastPlayedMissionGruopID = -1;

    static void Reflect(wt::RecordBuilder<GamePlayVariables>& r);

    // Repeats the member defaults by hand, so a new field or a changed default must be entered
    // here too.
    void ResetVariablesAfterEachGPSession() {
        playerPosition = vehiclePosition = glm::vec3(0.0f);
        playerRotation = vehicleRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        playedMission.reset();
        comingFromGP = false;
        lastPlayedMissionGruopID = -1;
    }
};

}  // namespace washtown
