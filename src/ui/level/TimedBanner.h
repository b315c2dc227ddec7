#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A short message over the game ("Clean!"): Show puts `banner` up and takes
// it down after `seconds` of game time.
class TimedBanner : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<TimedBanner>& t);

    void Show();

    wt::Ref<wt::GameObject> banner;
    float seconds = 2.5f;

private:
    wt::Routine C_Show();

    wt::RoutineHandle showing_;
};

}  // namespace washtown
