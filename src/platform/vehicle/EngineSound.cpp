/*
 * Start finds the vehicle and the audio source on the same object, and Update then turns the
 * drivetrain's rpm and the throttle input into pitch and volume. If either component is absent,
 * Start logs it and Update does nothing.
 */
#include "platform/vehicle/EngineSound.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Reflection.h"
#include "platform/vehicle/VehicleController.h"

namespace wt {

WT_REGISTER_COMPONENT(EngineSound);

void EngineSound::Reflect(TypeBuilder<EngineSound>& t) {
    t.Field("idlePitch", &EngineSound::idlePitch)
        .Field("redLinePitch", &EngineSound::redLinePitch)
        .Field("idleVolume", &EngineSound::idleVolume)
        .Field("fullThrottleVolume", &EngineSound::fullThrottleVolume);
}

// Interpolates linearly and clamps at both ends. With the defaults, 3850 rpm is halfway from 900
// to 6800 and gives a pitch of 1.5. A span of zero or less counts as idle.
float EngineSound::PitchAt(float rpm) const {
    if (!vehicle_) return idlePitch;
    const Drivetrain& engine = vehicle_->drivetrain;
    const float span = engine.maxRpm - engine.idleRpm;
    const float revs = span > 0.0f ? std::clamp((rpm - engine.idleRpm) / span, 0.0f, 1.0f) : 0.0f;
    return idlePitch + (redLinePitch - idlePitch) * revs;
}

void EngineSound::Start() {
    vehicle_ = GetComponent<VehicleController>();
    source_ = GetComponent<AudioSource>();
    if (!vehicle_ || !source_)
        Log::Error("EngineSound: '" + gameObject().path() + "' needs a VehicleController and an AudioSource beside it");
}

void EngineSound::Update() {
    if (!vehicle_ || !source_) return;
    if (!vehicle_->engineRunning) {
        if (source_->isPlaying()) source_->Stop();
        return;
    }
    source_->SetPitch(PitchAt(vehicle_->drivetrain.rpm));
    source_->SetVolume(idleVolume + (fullThrottleVolume - idleVolume) * vehicle_->throttleInput);
    if (!source_->isPlaying()) source_->Play();
}

}  // namespace wt
