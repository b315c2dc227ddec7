#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace washtown {

// A store product card: its button, the coins that come with the product and
// the mark shown once the product is owned.
class IAPButtonUI : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<IAPButtonUI>& t);

    bool isWatchVideoCard = false;
    int rewardCoins = 0;
    wt::Ref<wt::Button> button;
    wt::Ref<wt::Image> image_Claimed;
};

}  // namespace washtown
