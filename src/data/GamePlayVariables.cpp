/*
 * Registers the values carried between gameplay runs as a record and binds them to their data
 * names.
 */
#include "data/GamePlayVariables.h"

#include "platform/assets/RecordTypes.h"
#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_RECORD(GamePlayVariables);

// `playedMission` is not listed: it is a handle to a live mission, set at run time, so the data
// does not supply it.
void GamePlayVariables::Reflect(wt::RecordBuilder<GamePlayVariables>& r) {
    r.Field("playerPosition", &GamePlayVariables::playerPosition)
        .Field("vehiclePosition", &GamePlayVariables::vehiclePosition)
        .Field("playerRotation", &GamePlayVariables::playerRotation)
        .Field("vehicleRotation", &GamePlayVariables::vehicleRotation)
        .Field("comingFromGP", &GamePlayVariables::comingFromGP)
        .Field("lastPlayedMissionGruopID", &GamePlayVariables::lastPlayedMissionGruopID);

}

}  // namespace washtown
