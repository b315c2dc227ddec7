#include "characters/CustomerController.h"

namespace washtown {

WT_REGISTER_COMPONENT(CustomerController);

void CustomerController::Reflect(wt::TypeBuilder<CustomerController>& t) {
    t.Method("SetTalkingState", &CustomerController::SetTalkingState);
}

}  // namespace washtown
