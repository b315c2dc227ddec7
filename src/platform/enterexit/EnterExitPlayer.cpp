/*
 * Hides the character by switching off its enabled mesh renderers and remembering exactly those,
 * so showing it again leaves alone the ones that were already off.
 */
#include "platform/enterexit/EnterExitPlayer.h"

#include "platform/enterexit/EnterExitVehicle.h"
#include "platform/render/MeshRenderer.h"

namespace wt {

WT_REGISTER_COMPONENT(EnterExitPlayer);

void EnterExitPlayer::Reflect(TypeBuilder<EnterExitPlayer>& t) { t.Field("playerCamera", &EnterExitPlayer::playerCamera); }

EnterExitVehicle* EnterExitPlayer::vehicle() const { return vehicle_.get(); }

void EnterExitPlayer::Hide() {
    for (MeshRenderer* renderer : GetComponentsInChildren<MeshRenderer>(true))
        if (renderer->enabled()) {
            renderer->SetEnabled(false);
            hidden_.emplace_back(renderer);
        }
}

void EnterExitPlayer::Show() {
    // A renderer destroyed in the meantime reads as absent through its Ref and is skipped.
    for (const Ref<MeshRenderer>& renderer : hidden_)
        if (renderer) renderer->SetEnabled(true);
    hidden_.clear();
}

}  // namespace wt
