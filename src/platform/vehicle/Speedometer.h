#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class VehicleController;

// Shows a vehicle's speed in the Text beside it, as "42 km/h".
class Speedometer : public Component {
public:
    static void Reflect(TypeBuilder<Speedometer>& t);

    Ref<VehicleController> vehicle;

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace wt
