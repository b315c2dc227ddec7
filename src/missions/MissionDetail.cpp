/*
 * Binds a mission's fields for record building and mirrors its completion flag into the
 * preferences store. The store key is derived from id, so id must hold its final value before a
 * mission is marked or refreshed.
 */
#include "missions/MissionDetail.h"

#include "data/PlayerPrefKeys.h"
#include "platform/assets/AssetCodec.h"
#include "platform/prefs/PrefsStore.h"

namespace washtown {

void MissionDetail::Reflect(wt::RecordBuilder<MissionDetail>& r) {
    r.Field("id", &MissionDetail::id)
        .Field("icon", &MissionDetail::icon)
        .Field("description", &MissionDetail::description)
        .Field("rewardCoins", &MissionDetail::rewardCoins)
        .Field("conversation", &MissionDetail::conversation)
        .Field("completed", &MissionDetail::completed);
}

void MissionDetail::MarkAsCompleted() {
    completed = true;
    wt::PrefsStore::SetInt(PlayerPrefKeys::Level(id), 1);
}

void MissionDetail::MarkAsNotCompleted() {
    completed = false;
    wt::PrefsStore::SetInt(PlayerPrefKeys::Level(id), 0);
}

// A mission with nothing stored falls back to 0 and so reads as not completed.
void MissionDetail::ReFresh() { completed = wt::PrefsStore::GetInt(PlayerPrefKeys::Level(id), 0) == 1; }

}  // namespace washtown
