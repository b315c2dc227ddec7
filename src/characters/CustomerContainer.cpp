/*
 * Ties the customer object's active state to this component's enabled state, and can detach the
 * area from its parent at start.
 */
#include "characters/CustomerContainer.h"

#include "platform/engine/Reflection.h"

namespace washtown {

WT_REGISTER_COMPONENT(CustomerContainer);

void CustomerContainer::Reflect(wt::TypeBuilder<CustomerContainer>& t) {
    t.Field("unParentOnStart", &CustomerContainer::unParentOnStart).Field("customer", &CustomerContainer::customer);
}

void CustomerContainer::OnEnable() {
    // An empty customer reference is allowed; the switch then does nothing.
    if (customer) customer->SetActive(true);
}

void CustomerContainer::OnDisable() {
    if (customer) customer->SetActive(false);
}

void CustomerContainer::Start() {
    if (unParentOnStart) transform().SetParent(nullptr);
}

}  // namespace washtown
