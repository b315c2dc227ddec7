#pragma once
#include "platform/engine/Engine.h"

namespace wt {

class AudioSource;
class VehicleController;

// The engine's voice: the looping clip of the AudioSource beside the
// VehicleController, its pitch following the revs from idle to the red line
// and its volume swelling with the throttle. Silent while the engine is off.
class EngineSound : public Component {
public:
    static void Reflect(TypeBuilder<EngineSound>& t);

    float idlePitch = 0.8f;     // at the engine's idle rpm (and below, as it starts)
    float redLinePitch = 2.2f;  // at its max rpm
    float idleVolume = 0.35f;
    float fullThrottleVolume = 0.8f;

    float PitchAt(float rpm) const;

protected:
    void Start() override;
    void Update() override;

private:
    Ref<VehicleController> vehicle_;
    Ref<AudioSource> source_;
};

}  // namespace wt
