/*
 * Registers the store card component and reflects its flag, coin amount, button and claimed mark
 * by name; it runs no purchase logic itself.
 */
#include "purchases/IAPButtonUI.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(IAPButtonUI);

void IAPButtonUI::Reflect(wt::TypeBuilder<IAPButtonUI>& t) {
    t.Field("isWatchVideoCard", &IAPButtonUI::isWatchVideoCard)
        .Field("rewardCoins", &IAPButtonUI::rewardCoins)
        .Field("button", &IAPButtonUI::button)
        .Field("image_Claimed", &IAPButtonUI::image_Claimed);
}

}  // namespace washtown
