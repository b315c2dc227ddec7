/*
 * Checks that the drawn joystick follows the touch state. Touches go into the world's touch
 * controls as fractions of the screen with y up, a frame passes, and the view has then moved its
 * base and knob in the 1920x1080 layout with y down. The frame between touch and check is needed
 * because the view only reads the controls when it updates.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/TouchJoystickView.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

// The stick is drawn where the thumb is, not where the scene put it.
class TouchJoystickDrawing : public UiScene {
protected:
    TouchJoystickDrawing() {
        wt::GameObject& canvas = Canvas();
        view = &world.CreateObject("Joystick", &canvas.transform()).AddComponent<wt::TouchJoystickView>();
        view->base = &Rect(view->gameObject(), "Base", {0, 0}, {200, 200});
        view->knob = &Rect(view->gameObject(), "Knob", {0, 0}, {100, 100});
        // With the pivots in the middle, both parts can share one position although their sizes
        // differ.
        view->base->pivot = view->knob->pivot = glm::vec2(0.5f);
        touch.joystickRadius = 0.1f;
        Frames(1);
    }

    // Centre of a part in the 1920x1080 layout, y down.
    static glm::vec2 Centre(const wt::RectTransform& part) { return (part.rect().min + part.rect().max) * 0.5f; }

    // Set up before the constructor's body runs, which already writes the radius through it.
    wt::TouchControls& touch = wt::InputSystem::Of(world).touch;
    wt::TouchJoystickView* view = nullptr;
};

TEST_F(TouchJoystickDrawing, BaseUnderTheThumbKnobWithTheStickAndBackToRestOnLift) {
    const glm::vec2 rest = Centre(*view->base);
    EXPECT_NEAR(rest.x, 0.14f * 1920.0f, 0.5f);
    EXPECT_NEAR(rest.y, (1.0f - 0.26f) * 1080.0f, 0.5f) << "the hint waits at the bottom left";
    EXPECT_EQ(Centre(*view->knob), rest);

    touch.TouchDown(1, {0.25f, 0.5f});
    // The thumb moves 0.05 of a radius of 0.1, so the knob is not held back at the rim and should
    // sit right under it.
    touch.TouchMove(1, {0.25f, 0.55f});  // half way up
    Frames(1);
    EXPECT_NEAR(Centre(*view->base).x, 0.25f * 1920.0f, 0.5f);
    EXPECT_NEAR(Centre(*view->base).y, 0.5f * 1080.0f, 0.5f);
    EXPECT_NEAR(Centre(*view->knob).x, 0.25f * 1920.0f, 0.5f);
    // Up is a smaller y in the layout: (1 - 0.55) * 1080 = 486, against 540 for the base.
    EXPECT_NEAR(Centre(*view->knob).y, 0.45f * 1080.0f, 0.5f) << "up the screen is up the stick";

    touch.TouchUp(1, {0.25f, 0.55f});
    Frames(1);
    EXPECT_EQ(Centre(*view->base), rest);
    EXPECT_EQ(Centre(*view->knob), rest);
}

}  // namespace
}  // namespace washtown::testing
