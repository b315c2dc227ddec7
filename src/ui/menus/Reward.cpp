/*
 * Lists the prize's fields by name for reflection and renders the prize as amount, a space, then
 * unit.
 */
#include "ui/menus/Reward.h"

#include "platform/assets/AssetCodec.h"
#include "platform/engine/Reflection.h"

namespace washtown {

void Reward::Reflect(wt::RecordBuilder<Reward>& r) {
    r.Field("unit", &Reward::unit).Field("reward", &Reward::reward).Field("sprite", &Reward::sprite);
}

std::string Reward::ToString() const { return std::to_string(reward) + " " + unit; }

}  // namespace washtown
