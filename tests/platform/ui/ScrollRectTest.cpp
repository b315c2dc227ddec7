/*
 * Checks scrolling of a clipped list by drag, tap, flick and focus. The fixture's layout group
 * sizes the content from its cards, and the scroll rect derives its range from content height
 * minus viewport height. The offset is 0 at the top and grows as the content moves up. Input goes
 * through the simulated pointer, and each card's button records its index, which shows which card
 * a tap reached.
 */
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

// A 400x500 viewport at (100, 100) over a list of ten 100-high cards (1000 high).
class ScrollList : public UiScene {
protected:
    void SetUp() override {
        wt::RectTransform& viewport = Rect(Canvas(), "Viewport", {100, 100}, {400, 500});
        viewport.gameObject().AddComponent<wt::RectMask>();
        viewport.gameObject().AddComponent<wt::Image>().color = wt::Color{0.2f, 0.2f, 0.2f, 1};
        // The height starts at 0 and comes from fitContent, so the scroll range means nothing
        // until the layout has run; the frame at the end of SetUp sees to that.
        content = &Rect(viewport.gameObject(), "Content", {0, 0}, {400, 0});
        auto& group = content->gameObject().AddComponent<wt::VerticalLayoutGroup>();
        group.fitContent = true;
        for (int i = 0; i < 10; ++i) {
            wt::Image& card = ImageAt(content->gameObject(), "Card" + std::to_string(i), {0, 0}, {400, 100});
            card.gameObject().AddComponent<wt::Button>().onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        scroll = &viewport.gameObject().AddComponent<wt::ScrollRect>();
        scroll->content = content;
        // Without inertia the offset after a drag equals the finger's travel, which lets the tests
        // expect exact values.
        scroll->inertia = false;
        Frames(1);
    }
    wt::RectTransform* content = nullptr;
    wt::ScrollRect* scroll = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollList, DraggingScrollsAndIsClampedAtBothEnds) {
    EXPECT_FLOAT_EQ(scroll->maxScrollOffset(), 500.0f);
    Drag({300, 500}, {300, 300});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 200.0f);
    // The finger travels 1000 up from an offset of 200, and 1200 is cut to the maximum of 500.
    Drag({300, 500}, {300, -500});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 500.0f) << "the last card's bottom stops at the viewport's bottom";
    // 800 down from 500 would give -300, which is cut to 0.
    Drag({300, 200}, {300, 1000});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f) << "the first card's top stops at the viewport's top";
    EXPECT_TRUE(clicked.empty()) << "a drag is not a tap on the card it started on";
}

TEST_F(ScrollList, ATapOnAScrolledCardHitsTheCardNowUnderIt) {
    scroll->SetScrollOffset(250);
    // y 120 is 20 below the viewport's top; with the offset of 250 that is 270 in the content,
    // inside card 2 (200 to 300).
    Tap({300, 120});
    EXPECT_EQ(clicked, std::vector<int>{2});
    // Without the clip this would be 800 in the content, the top of card 8; the viewport ends at y
    // 600.
    Tap({300, 650});
    EXPECT_EQ(clicked, std::vector<int>{2}) << "below the viewport the cards are clipped away";
}

TEST_F(ScrollList, WithScrollingOffDragsDoNothing) {
    scroll->SetVertical(false);
    Drag({300, 500}, {300, 300});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f);
}

TEST_F(ScrollList, InertiaCarriesAFlickOnAndSlowsDownEvenWhilePaused) {
    scroll->inertia = true;
    // Game time stands still here, so the coasting has to run on a clock that the time scale does
    // not touch.
    world.time().timeScale = 0.0f;
    Drag({300, 500}, {300, 400}, 2);
    const float released = scroll->scrollOffset();
    // The velocity is that of the content on screen, where y runs down; it is negative while the
    // offset grows.
    ASSERT_LT(scroll->velocity(), 0.0f) << "moving up";
    Frames(10);
    const float coasted = scroll->scrollOffset();
    EXPECT_GT(coasted, released) << "the list keeps moving after the finger lifts";
    Frames(600);
    EXPECT_FLOAT_EQ(scroll->velocity(), 0.0f);
    EXPECT_LE(scroll->scrollOffset(), scroll->maxScrollOffset());
}

TEST_F(ScrollList, AFocusedCardBelowOrAboveTheViewportIsScrolledIntoView) {
    wt::Transform& cards = content->transform();
    const auto focus = [&](int card) {
        ui.SetFocus(cards.GetChild(card)->gameObject().GetComponent<wt::Button>());
        Frames(1);
    };
    ui.ShowFocus(true);
    focus(2);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f) << "a card in view stays where it is";
    // Card 7 spans 700 to 800, so 800 - 500 = 300 is the smallest offset that shows all of it.
    focus(7);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 300.0f) << "its bottom at the viewport's bottom";
    focus(1);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 100.0f) << "its top at the viewport's top";
    ui.ShowFocus(false);
    // Showing card 9 whole would need an offset of 500; the list stays at 100 because focus is not
    // being shown.
    focus(9);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 100.0f) << "a pointer's focus leaves the list alone";
}

TEST_F(ScrollList, ContentShorterThanTheViewportStaysAtTheTop) {
    // Three cards of 100 remain in a viewport of 500; the range would be -200 and has to stop at
    // 0, or the drag could move the list.
    for (int i = 3; i < 10; ++i) content->transform().GetChild(i)->gameObject().SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(scroll->maxScrollOffset(), 0.0f);
    Drag({300, 300}, {300, 100});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f);
}

}  // namespace
}  // namespace washtown::testing
