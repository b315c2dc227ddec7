#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// The buttons of the ad test panel: each calls one facade operation and nothing else.
class Sample : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<Sample>& t);

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestAppOpen();
    void ShowAppOpen();
    void RequestInter();
    void ShowInter();
    void RequestReward();
    void ShowReward();
    void RequestMrec();
    void ShowMrec();
    void HideMrec();
};

}  // namespace washtown
