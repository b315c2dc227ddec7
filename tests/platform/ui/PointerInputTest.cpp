/*
 * Checks which graphic a pointer hits and what a button makes of presses, releases and hovering.
 * Hit tests ask for the topmost graphic at a point, while click tests send pointer events and read
 * counters raised by the buttons' listeners. Positions are relative to the parent's top left
 * corner, and later siblings lie on top, so the order in which a test creates its images matters.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class PointerInput : public UiScene {
protected:
    // A button with a counter of its clicks.
    wt::Button& ButtonAt(wt::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size, int& clicks) {
        wt::Image& image = ImageAt(parent, name, position, size);
        auto& button = image.gameObject().AddComponent<wt::Button>();
        // The counter is captured by reference, so it has to live as long as the button can be
        // clicked.
        button.onClick.AddListener([&clicks] { ++clicks; });
        return button;
    }
    // Hits come front to back, so the first is the one on top; an empty string means nothing was
    // hit.
    std::string TopAt(glm::vec2 point) {
        const auto hits = ui.Raycast(point);
        return hits.empty() ? "" : hits.front()->gameObject().name();
    }
};

TEST_F(PointerInput, LaterSiblingsChildrenAndHigherCanvasesAreHitFirst) {
    wt::GameObject& back = Canvas("Back");
    ImageAt(back, "First", {0, 0}, {400, 400});
    wt::Image& second = ImageAt(back, "Second", {200, 0}, {400, 400});
    ImageAt(second.gameObject(), "Child", {0, 0}, {100, 100});
    wt::GameObject& front = Canvas("Front");
    front.GetComponent<wt::Canvas>()->sortingOrder = 1;
    ImageAt(front, "Overlay", {0, 800}, {100, 100});
    world.CreateObject("Later").AddComponent<wt::Canvas>();  // an empty canvas drawn after Front

    EXPECT_EQ(TopAt({100, 100}), "First");
    // This point lies in both First, x 0 to 400, and Second, x 200 to 600; the later sibling wins.
    EXPECT_EQ(TopAt({350, 150}), "Second");
    // Child sits at Second's corner, so it covers x 200 to 300 on the screen.
    EXPECT_EQ(TopAt({250, 50}), "Child");
    EXPECT_EQ(TopAt({50, 850}), "Overlay");
    EXPECT_EQ(TopAt({1000, 1000}), "");
    std::vector<std::string> order;
    for (const wt::Graphic* hit : ui.Raycast({250, 50})) order.push_back(hit->gameObject().name());
    EXPECT_EQ(order, (std::vector<std::string>{"Child", "Second", "First"}));
}

TEST_F(PointerInput, CanvasesOfOneSortingOrderKeepSceneOrderWhenShownAgain) {
    wt::GameObject& first = Canvas("First");
    ImageAt(first, "Under", {0, 0}, {400, 400});
    // The canvas gets a parent so that it can also be hidden through an ancestor.
    wt::GameObject& holder = world.CreateObject("Holder");
    wt::GameObject& nested = world.CreateObject("Nested", &holder.transform());
    nested.AddComponent<wt::Canvas>();
    ImageAt(nested, "Over", {0, 0}, {400, 400});
    EXPECT_EQ(TopAt({10, 10}), "Over");

    // Canvases are hidden and shown by their component, by a parent and by their own object. In
    // each case the order has to come from the scene and not from which canvas was enabled last.
    first.GetComponent<wt::Canvas>()->SetEnabled(false);
    first.GetComponent<wt::Canvas>()->SetEnabled(true);
    holder.SetActive(false);
    holder.SetActive(true);
    nested.GetComponent<wt::Canvas>()->SetEnabled(false);
    nested.GetComponent<wt::Canvas>()->SetEnabled(true);
    first.SetActive(false);
    first.SetActive(true);
    EXPECT_EQ(TopAt({10, 10}), "Over") << "the later object in the scene still draws on top";
}

TEST_F(PointerInput, HiddenDisabledAndNonTargetGraphicsTakeNoHits) {
    wt::GameObject& canvas = Canvas();
    ImageAt(canvas, "Under", {0, 0}, {400, 400});
    // This image and the ones after it cover Under completely, so one that wrongly took hits would
    // be reported in its place.
    ImageAt(canvas, "Inactive", {0, 0}, {400, 400}).gameObject().SetActive(false);
    ImageAt(canvas, "Disabled", {0, 0}, {400, 400}).SetEnabled(false);
    ImageAt(canvas, "NoTarget", {0, 0}, {400, 400}).raycastTarget = false;
    Rect(canvas, "Label", {0, 0}, {400, 400}).gameObject().AddComponent<wt::Text>().text = "texts let taps through";
    EXPECT_EQ(TopAt({10, 10}), "Under");
}

TEST_F(PointerInput, ABlockerImageSwallowsTapsOnWidgetsBelow) {
    wt::GameObject& canvas = Canvas();
    int clicks = 0;
    ButtonAt(canvas, "Start", {100, 100}, {300, 100}, clicks);
    // Created after the button, so it lies above it, and it covers the whole reference screen.
    // Being half transparent does not let taps through.
    wt::Image& blocker = ImageAt(canvas, "Blocker", {0, 0}, {1920, 1080});
    blocker.color = wt::Color{0, 0, 0, 0.5f};

    Tap({150, 150});
    EXPECT_EQ(clicks, 0);
    blocker.gameObject().SetActive(false);
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInput, AMaskClipsHitsToItsRectangle) {
    wt::GameObject& canvas = Canvas();
    wt::RectTransform& viewport = Rect(canvas, "Viewport", {0, 0}, {200, 200});
    viewport.gameObject().AddComponent<wt::RectMask>();
    // The card spans y 150 to 350 but the viewport ends at 200, so the point at 175 hits and the
    // one at 300 does not.
    ImageAt(viewport.gameObject(), "Card", {0, 150}, {200, 200});
    EXPECT_EQ(TopAt({50, 175}), "Card");
    EXPECT_EQ(TopAt({50, 300}), "") << "the card's part outside the viewport is not there";
}

TEST_F(PointerInput, ClickFromCodeRunsTheSameAsATap) {
    wt::GameObject& canvas = Canvas();
    int tapClicks = 0;
    int codeClicks = 0;
    std::vector<std::string> sounds;
    // The hook is static and refers to a local list, so it is cleared again before the checks,
    // where a failure could not leave it behind.
    wt::Button::SetClickSoundHook([&sounds](wt::Button& b) { sounds.push_back(b.gameObject().name()); });
    ButtonAt(canvas, "Tapped", {0, 0}, {100, 100}, tapClicks);
    wt::Button& coded = ButtonAt(canvas, "Coded", {200, 0}, {100, 100}, codeClicks);

    Tap({50, 50});
    coded.Press();
    wt::Button::SetClickSoundHook(nullptr);

    EXPECT_EQ(tapClicks, 1);
    EXPECT_EQ(codeClicks, 1);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Tapped", "Coded"}));
}

TEST_F(PointerInput, OnlyAReleaseOverTheSameInteractableButtonClicks) {
    wt::GameObject& canvas = Canvas();
    int clicks = 0;
    int other = 0;
    wt::Button& button = ButtonAt(canvas, "Button", {0, 0}, {100, 100}, clicks);
    ButtonAt(canvas, "Other", {500, 0}, {100, 100}, other);

    Pointer(wt::PointerPhase::Down, {50, 50});
    // The press began on Button and ends on Other, so neither may count a click.
    Pointer(wt::PointerPhase::Up, {550, 50});
    Frames(1);
    EXPECT_EQ(clicks + other, 0) << "released over another button";

    button.interactable = false;
    Tap({50, 50});
    EXPECT_EQ(clicks, 0) << "not interactable";

    button.interactable = true;
    // The last argument is the pointer id, which keeps one finger apart from another.
    Tap({50, 50}, 3);
    EXPECT_EQ(clicks, 1) << "a finger taps like the mouse";
}

TEST_F(PointerInput, PressedAndHoveredButtonsTintTheirGraphic) {
    wt::GameObject& canvas = Canvas();
    int clicks = 0;
    wt::Button& button = ButtonAt(canvas, "Button", {0, 0}, {100, 100}, clicks);
    const wt::Graphic& graphic = *button.GetComponent<wt::Graphic>();

    Pointer(wt::PointerPhase::Move, {50, 50});
    Frames(1);
    EXPECT_EQ(graphic.stateTint(), button.highlightedColor);
    Pointer(wt::PointerPhase::Down, {50, 50});
    Frames(1);
    EXPECT_EQ(graphic.stateTint(), button.pressedColor);
    Pointer(wt::PointerPhase::Up, {50, 50});
    // The pointer leaves before the frame runs, so the tint goes back to normal and not to
    // highlighted.
    Pointer(wt::PointerPhase::Move, {900, 900});
    Frames(1);
    EXPECT_EQ(graphic.stateTint(), button.normalColor);
    // The tint has to change at once here, as no frame runs before the check.
    button.SetInteractable(false);
    EXPECT_EQ(graphic.stateTint(), button.disabledColor);
}

TEST_F(PointerInput, APressInsideAnotherTouchesStateStaysItsOwn) {
    wt::GameObject& canvas = Canvas();
    int left = 0;
    int right = 0;
    ButtonAt(canvas, "Left", {0, 0}, {100, 100}, left);
    ButtonAt(canvas, "Right", {500, 0}, {100, 100}, right);
    // The second touch begins and ends while the first is still down. If both shared one record of
    // the pressed button, the second would overwrite the first and Left would miss its click.
    Pointer(wt::PointerPhase::Down, {50, 50}, 1);
    Pointer(wt::PointerPhase::Down, {550, 50}, 2);
    Pointer(wt::PointerPhase::Up, {550, 50}, 2);
    Pointer(wt::PointerPhase::Up, {50, 50}, 1);
    Frames(1);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);
}

}  // namespace
}  // namespace washtown::testing
