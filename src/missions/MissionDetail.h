#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/assets/Texture.h"
#include "platform/engine/Engine.h"

namespace washtown {

struct Dialogue {
    Enums::Actor actorName = Enums::Actor::Player;
    std::string dialogue;
    static void Reflect(wt::RecordBuilder<Dialogue>& r) {
        r.Field("actorName", &Dialogue::actorName).Field("dialogue", &Dialogue::dialogue);
    }
};

struct Conversation {
    std::vector<Dialogue> dialogues;
    static void Reflect(wt::RecordBuilder<Conversation>& r) { r.Field("dialogues", &Conversation::dialogues); }
};

// A mission's presentation data and its cached persisted completion ("Level_" + id).
struct MissionDetail {
    int id = 0;
    std::shared_ptr<wt::Texture> icon;
    std::string description;
    int rewardCoins = 0;
    Conversation conversation;
    bool completed = false;

    static void Reflect(wt::RecordBuilder<MissionDetail>& r);

    void MarkAsCompleted();
    void MarkAsNotCompleted();
    // Completed only when the stored value is exactly 1.
    void ReFresh();
};

}  // namespace washtown
