#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A customer character. So far it carries the talking pose the missions switch.
class CustomerController : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CustomerController>& t);

    void SetTalkingState(bool talking) { isTalking = talking; }
    bool isTalking = false;
};

}  // namespace washtown
