#pragma once
#include "platform/engine/Engine.h"

namespace washtown {

// A mission's customer area: shows its customer while enabled and hides it
// while disabled; the mission switches the area with its own run.
class CustomerContainer : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<CustomerContainer>& t);

    wt::GameObject* Customer() const { return customer.get(); }

    bool unParentOnStart = false;
    wt::Ref<wt::GameObject> customer;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

}  // namespace washtown
