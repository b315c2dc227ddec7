/*
 * Plays a glow on a mesh by swapping its first material for an effect material, ramping one shader
 * value up and down over several frames, then putting the first material back. Start must have run
 * before PlayVFX, since it finds the renderer and remembers the material to restore. The busy
 * flag, shared by overlapping calls, lets one run at a time.
 */
#include "washing/WashingCompleteVFX.h"

#include <algorithm>

#include "platform/assets/AssetCodec.h"

namespace washtown {

WT_REGISTER_COMPONENT(WashingCompleteVFX);

namespace {
constexpr float kRestPower = 1.5f;
constexpr const char* kFresnelPower = "_FresnelPower";
}  // namespace

void WashingCompleteVFX::Reflect(wt::TypeBuilder<WashingCompleteVFX>& t) {
    t.Field("busy", &WashingCompleteVFX::busy)
        .Field("completeVFX", &WashingCompleteVFX::completeVFX)
        .Field("speed", &WashingCompleteVFX::speed)
        .Field("target", &WashingCompleteVFX::target)
        .Method("PlayVFX", &WashingCompleteVFX::PlayVFX);
}

void WashingCompleteVFX::Start() {
    meshRenderer = GetComponent<wt::MeshRenderer>();
    if (meshRenderer) originalMat = meshRenderer->material();
}

void WashingCompleteVFX::PlayVFX() { StartRoutine(C_CompleteVFX()); }

void WashingCompleteVFX::ShowMaterial(const std::shared_ptr<wt::Material>& material) {
    if (!meshRenderer || !material) return;
    if (meshRenderer->materials.empty()) meshRenderer->materials.push_back(material);
    else meshRenderer->materials.front() = material;
}

// Written on the effect material itself: every surface sharing it glows alike.
void WashingCompleteVFX::SetPower(float power) {
    if (completeVFX) completeVFX->SetFloat(kFresnelPower, power);
}

wt::Routine WashingCompleteVFX::C_CompleteVFX() {
    // Tested before anything is touched, so a second call cannot restart the ramp midway.
    if (busy) co_return;
    busy = true;
    ShowMaterial(completeVFX);
    co_await wt::NextFrame{};
    float power = kRestPower;
    // Copied once, so a change to target during the run does not move the peak.
    const float rise = target;
    while (power < rise) {
        // Clamped so a long frame cannot overshoot. With speed 5 and target 5 the climb of 3.5
        // from 1.5 takes about 0.7 seconds, and so does the descent.
        power = std::min(rise, power + wt::Time::deltaTime() * speed);
        SetPower(power);
        co_await wt::NextFrame{};
    }
    co_await wt::NextFrame{};
    while (power > kRestPower) {
        power = std::max(kRestPower, power - wt::Time::deltaTime() * speed);
        SetPower(power);
        co_await wt::NextFrame{};
    }
    co_await wt::NextFrame{};
    ShowMaterial(originalMat);
    busy = false;
}

}  // namespace washtown
