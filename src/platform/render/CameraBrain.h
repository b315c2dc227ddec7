#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class VirtualCamera;

// Sits beside a Camera and moves it, after every LateUpdate, to the live
// virtual camera of the loaded scenes.
class CameraBrain : public Component {
public:
    VirtualCamera* live() const { return live_.get(); }

protected:
    void LateUpdate() override;

private:
    Ref<VirtualCamera> live_;
};

}  // namespace wt
