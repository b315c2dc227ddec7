/*
 * Sends taps and calls from code through Press, which runs a hook kept in the world's shared state
 * and then the listeners.
 */
#include "platform/ui/Button.h"

#include "platform/engine/World.h"

namespace wt {
namespace {
struct ClickSound {
    std::function<void(Button&)> hook;
};
std::function<void(Button&)>& ClickSoundHook(World& world) { return world.instances().State<ClickSound>().hook; }
}  // namespace

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Event("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::SetClickSoundHook(std::function<void(Button&)> hook) { ClickSoundHook(World::Current()) = std::move(hook); }

// Does not test IsInteractable; OnPointerClick does that for taps, so other callers must check for
// themselves.
void Button::Press() {
    if (const auto& hook = ClickSoundHook(gameObject().world())) hook(*this);
    onClick.Invoke();
}

void Button::OnPointerClick() {
    if (IsInteractable()) Press();
}

WT_REGISTER_COMPONENT(Button);

}  // namespace wt
