#include "platform/ui/ButtonNavigator.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/ListCodec.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"

namespace wt {

WT_REGISTER_COMPONENT(ButtonNavigator);

void ButtonNavigator::Reflect(TypeBuilder<ButtonNavigator>& t) {
    t.Field("columns", &ButtonNavigator::columns)
        .Field("focusFrame", &ButtonNavigator::focusFrame)
        .Field("yieldTo", &ButtonNavigator::yieldTo);
}

glm::ivec2 ButtonNavigator::StepThisFrame() {
    constexpr float kPushed = 0.5f;
    const float x = Input::GetAxisRaw("Horizontal");
    const float y = Input::GetAxisRaw("Vertical");
    const glm::ivec2 direction{x > kPushed ? 1 : (x < -kPushed ? -1 : 0), y > kPushed ? -1 : (y < -kPushed ? 1 : 0)};
    const glm::ivec2 step{direction.x != held_.x ? direction.x : 0, direction.y != held_.y ? direction.y : 0};
    held_ = direction;
    return step;
}

void ButtonNavigator::Update() {
    for (const Ref<GameObject>& dialog : yieldTo)
        if (dialog && dialog->activeInHierarchy()) return;
    std::vector<Button*> buttons = GetComponentsInChildren<Button>();
    if (buttons.empty()) return;
    const int count = static_cast<int>(buttons.size());
    const int row = std::max(1, columns);
    const glm::ivec2 step = StepThisFrame();
    int next = focused_ + step.x + step.y * row;
    if (next < 0 || next >= count) next = focused_;
    focused_ = std::clamp(next, 0, count - 1);
    Button& button = *buttons[static_cast<std::size_t>(focused_)];
    if (focusFrame && focusFrame->transform().parent() != &button.transform()) {
        focusFrame->transform().SetParent(&button.transform(), false);
        focusFrame->transform().SetAsFirstSibling();
    }
    if (Input::GetButtonDown("Submit") && button.IsInteractable()) button.Press();
}

}  // namespace wt
