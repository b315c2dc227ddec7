#include "platform/ui/Button.h"

namespace wt {
namespace {
std::function<void(Button&)>& ClickSoundHook() {
    static std::function<void(Button&)> hook;
    return hook;
}
}  // namespace

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Event("onClick", &Button::onClick).Method("Press", &Button::Press);
}

void Button::SetClickSoundHook(std::function<void(Button&)> hook) { ClickSoundHook() = std::move(hook); }

void Button::Press() {
    if (ClickSoundHook()) ClickSoundHook()(*this);
    onClick.Invoke();
}

void Button::OnPointerClick() {
    if (IsInteractable()) Press();
}

WT_REGISTER_COMPONENT(Button);

}  // namespace wt
