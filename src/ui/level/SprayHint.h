#pragma once
#include "platform/engine/Engine.h"
#include "platform/ui/Toggle.h"

namespace washtown {

// The first-play hint ("Hold left mouse or press F to spray"): `hint` is
// shown until the player sprays for the first time, then never again.
class SprayHint : public wt::Component {
public:
    static void Reflect(wt::TypeBuilder<SprayHint>& t);

    wt::Ref<wt::GameObject> hint;
    wt::Ref<wt::Toggle> toggle_Fire;

protected:
    void Start() override;

private:
    void OnSpray(bool isOn);

    wt::ScopedConnection listening_;
    bool seen_ = false;
};

}  // namespace washtown
