/*
 * Turns key and stick input into focus moves and presses, for one navigator per world and frame.
 * Update checks that its navigator is on top and the frame still unclaimed, settles which button
 * has the focus, moves it on a fresh stick push, then handles Submit or Cancel. The focus itself
 * lives in UiSystem, while the claimed frame, the held stick direction and the next enabling stamp
 * are in NavigationState.
 */
#include "platform/ui/ButtonNavigator.h"

#include <limits>
#include <tuple>

#include "platform/engine/EnabledList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflection.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace wt {
namespace {
// Shared by every navigator of a world, so a dialog opened by a key press
// does not take the same press, and a held stick is not a fresh push for it.
struct NavigationState {
    std::uint64_t nextStamp = 1;
    // The largest value stands for no frame handled yet, so frame 0 can be handled too.
    std::uint64_t handledFrame = std::numeric_limits<std::uint64_t>::max();
    glm::ivec2 held{0};
    std::function<void(ButtonNavigator&)> backHook;
};
NavigationState& StateOf(World& world) { return world.instances().State<NavigationState>(); }

glm::ivec2 StickStep(NavigationState& state) {
    constexpr float kPushed = 0.5f;
    const float x = Input::GetAxisRaw("Horizontal");
    const float y = Input::GetAxisRaw("Vertical");
    // Layout space runs down the screen, the stick's y up.
    const glm::ivec2 direction{x > kPushed ? 1 : (x < -kPushed ? -1 : 0), y > kPushed ? -1 : (y < -kPushed ? 1 : 0)};
    // An axis steps only when its direction changes to a non-zero one: y at 0.8 gives (0, -1) on
    // the first frame, then (0, 0) until the stick falls back within 0.5 or flips.
    const glm::ivec2 step{direction.x != state.held.x ? direction.x : 0, direction.y != state.held.y ? direction.y : 0};
    state.held = direction;
    return step;
}

glm::vec2 CentreOf(const Button& button) {
    const auto* rect = button.GetComponent<RectTransform>();
    // NaN fails the distance test in Nearest, so such a button is not picked, and a search that
    // starts from one finds nothing.
    if (!rect) return glm::vec2(std::numeric_limits<float>::quiet_NaN());
    const UiRect bounds = rect->Geometry().ScreenBounds();
    return (bounds.min + bounds.max) * 0.5f;
}

bool IsBelow(const Component& component, const GameObject& root) {
    for (const Transform* at = &component.transform(); at; at = at->parent())
        if (&at->gameObject() == &root) return true;
    return false;
}
}  // namespace

WT_REGISTER_COMPONENT(ButtonNavigator);

void ButtonNavigator::Reflect(TypeBuilder<ButtonNavigator>& t) {
    t.Field("layer", &ButtonNavigator::layer)
        .Field("firstSelected", &ButtonNavigator::firstSelected)
        .Field("backButton", &ButtonNavigator::backButton);
}

void ButtonNavigator::SetBackHook(std::function<void(ButtonNavigator&)> hook) {
    StateOf(World::Current()).backHook = std::move(hook);
}

ButtonNavigator* ButtonNavigator::Top(World& world) {
    ButtonNavigator* top = nullptr;
    for (ButtonNavigator* navigator : EnabledList<ButtonNavigator>::Of(world).live())
        if (!top || std::tie(navigator->layer, navigator->enabledStamp_) > std::tie(top->layer, top->enabledStamp_))
            top = navigator;
    return top;
}

void ButtonNavigator::OnEnable() {
    // A new stamp on every enabling puts a reopened dialog above others of its layer.
    enabledStamp_ = StateOf(gameObject().world()).nextStamp++;
    EnabledList<ButtonNavigator>::Of(gameObject().world()).Add(*this);
}

void ButtonNavigator::OnDisable() { EnabledList<ButtonNavigator>::Of(gameObject().world()).Remove(*this); }

Button* ButtonNavigator::FocusedOrDefault() {
    UiSystem& ui = UiSystem::Of(gameObject().world());
    auto* focused = dynamic_cast<Button*>(ui.focus());
    // A focus left in another panel, on a button that cannot be pressed or on another kind of
    // widget is replaced by the default.
    if (focused && focused->IsInteractable() && IsBelow(*focused, gameObject())) return focused;
    Button* chosen = firstSelected && firstSelected->IsInteractable() ? firstSelected.get() : nullptr;
    if (!chosen)
        for (Button* button : GetComponentsInChildren<Button>())
            if (button->IsInteractable()) {
                chosen = button;
                break;
            }
    // Null when no button qualifies; Update then skips both the move and Submit.
    ui.SetFocus(chosen);
    return chosen;
}

// The direction must not be zero, as normalizing it would give NaN; Update calls this only for a
// real step.
Button* ButtonNavigator::Nearest(const Button& from, glm::ivec2 direction) {
    const glm::vec2 origin = CentreOf(from);
    const glm::vec2 along = glm::normalize(glm::vec2(direction));
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (Button* button : GetComponentsInChildren<Button>()) {
        if (button == &from || !button->IsInteractable()) continue;
        const glm::vec2 offset = CentreOf(*button) - origin;
        const float ahead = glm::dot(offset, along);
        if (!(ahead > 1.0f)) continue;  // also skips buttons without a rectangle
        // Straight ahead beats closer but far off to the side.
        const float aside = std::abs(offset.x * along.y - offset.y * along.x);
        // Moving right, a button at offset (180, 0) scores 180 and beats one at (100, 60), which
        // scores 100 + 2 * 60 = 220. On a tie the first one found stays.
        const float score = ahead + 2.0f * aside;
        if (score < bestScore) {
            bestScore = score;
            best = button;
        }
    }
    return best;
}

void ButtonNavigator::Back() {
    // A navigator with a back button answers Cancel itself, even while that button is hidden.
    if (backButton) {
        if (backButton->IsInteractable()) backButton->Press();
        return;
    }
    if (const auto& hook = StateOf(gameObject().world()).backHook) hook(*this);
}

void ButtonNavigator::Update() {
    World& world = gameObject().world();
    NavigationState& state = StateOf(world);
    if (Top(world) != this || state.handledFrame == Time::frameCount()) return;
    // Claimed before any press, since a press may enable a navigator that becomes the top one and
    // updates later in this same frame.
    state.handledFrame = Time::frameCount();
    UiSystem& ui = UiSystem::Of(world);
    Button* focused = FocusedOrDefault();
    // Read even when nothing has the focus, so that the held direction keeps following the stick.
    const glm::ivec2 step = StickStep(state);
    if (focused && step != glm::ivec2(0)) {
        ui.ShowFocus(true);
        // One axis at a time: a diagonal push moves along x.
        const glm::ivec2 direction = step.x != 0 ? glm::ivec2(step.x, 0) : glm::ivec2(0, step.y);
        // The local pointer follows the move, so a Submit in the same frame presses the new
        // button.
        if (Button* next = Nearest(*focused, direction)) ui.SetFocus(focused = next);
    }
    if (Input::GetButtonDown("Submit") && focused) {
        ui.ShowFocus(true);
        focused->Press();
    } else if (Input::GetButtonDown("Cancel")) {
        Back();
    }
}

}  // namespace wt
