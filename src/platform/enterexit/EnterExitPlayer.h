#pragma once
#include <vector>

#include "platform/engine/Engine.h"

namespace wt {

class EnterExitVehicle;
class MeshRenderer;

// The enter/exit package's player side, on the walking character: which
// vehicle it sits in, and the camera that follows it on foot.
class EnterExitPlayer : public Component {
public:
    static void Reflect(TypeBuilder<EnterExitPlayer>& t);

    EnterExitVehicle* vehicle() const;
    bool inVehicle() const { return vehicle() != nullptr; }

    Ref<GameObject> playerCamera;  // active while walking, inactive while driving

private:
    friend struct EnterExit;
    void Hide();
    void Show();

    Ref<EnterExitVehicle> vehicle_;
    std::vector<Ref<MeshRenderer>> hidden_;
};

}  // namespace wt
