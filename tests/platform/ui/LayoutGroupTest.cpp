/*
 * Checks where vertical and horizontal layout groups put their children and how a group grows to
 * fit them. Tests build a small tree, run the layout and compare the resulting rectangles, which
 * are in canvas coordinates and so include the parent's position.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class LayoutGroups : public UiScene {
protected:
    std::vector<wt::UiRect> RectsOf(const std::vector<wt::RectTransform*>& items) {
        // Groups place their children during Layout, so rectangles are read only after it.
        ui.Layout();
        std::vector<wt::UiRect> rects;
        for (const wt::RectTransform* item : items) rects.push_back(item->rect());
        return rects;
    }
};

TEST_F(LayoutGroups, AVerticalGroupStacksActiveChildrenInsideItsPadding) {
    wt::RectTransform& list = Rect(Canvas(), "List", {100, 100}, {400, 1000});
    auto& group = list.gameObject().AddComponent<wt::VerticalLayoutGroup>();
    // The order is left, top, right, bottom, as the expected rectangles show.
    group.padding = {10, 20, 30, 40};
    group.spacing = 5;
    std::vector<wt::RectTransform*> items;
    for (const float height : {50.0f, 100.0f, 70.0f}) items.push_back(&Rect(list.gameObject(), "Item", {0, 0}, {100, height}));
    items[1]->pivot = glm::vec2(0.5f);  // the pivot does not move the slot
    // An inactive child takes no slot and no spacing.
    Rect(list.gameObject(), "Hidden", {0, 0}, {100, 500}).gameObject().SetActive(false);

    EXPECT_EQ(RectsOf(items), (std::vector<wt::UiRect>{{{110, 120}, {210, 170}}, {{110, 175}, {210, 275}}, {{110, 280}, {210, 350}}}));

    // The width becomes 400 - 10 - 30 = 360. The block is 50 + 100 + 70 plus two gaps of 5, so 230
    // high; ending at 1100 - 40 = 1060, it starts at 830.
    group.controlChildSize = true;
    group.childAlignment = wt::Alignment::LowerLeft;
    const auto stretched = RectsOf(items);
    EXPECT_EQ(stretched[0], (wt::UiRect{{110, 830}, {470, 880}})) << "the block sits on the bottom padding, full width";
    EXPECT_EQ(stretched[2].max.y, 1060.0f);
}

TEST_F(LayoutGroups, AHorizontalGroupCentresAcrossAndFitsItsContent) {
    wt::RectTransform& row = Rect(Canvas(), "Row", {0, 0}, {10, 200});
    auto& group = row.gameObject().AddComponent<wt::HorizontalLayoutGroup>();
    group.spacing = 10;
    group.padding = {20, 0, 20, 0};
    group.childAlignment = wt::Alignment::MiddleCenter;
    // The starting width of 10 is replaced by the content's: 20 + 100 + 10 + 50 + 20 = 200.
    group.fitContent = true;
    std::vector<wt::RectTransform*> items{&Rect(row.gameObject(), "A", {0, 0}, {100, 100}),
                                          &Rect(row.gameObject(), "B", {0, 0}, {50, 150})};

    EXPECT_EQ(RectsOf(items), (std::vector<wt::UiRect>{{{20, 50}, {120, 150}}, {{130, 25}, {180, 175}}}));
    EXPECT_FLOAT_EQ(row.rect().width(), 200.0f);
}

TEST_F(LayoutGroups, NestedGroupsFitFromTheInsideOut) {
    wt::RectTransform& content = Rect(Canvas(), "Content", {0, 0}, {300, 0});
    auto& outer = content.gameObject().AddComponent<wt::VerticalLayoutGroup>();
    outer.fitContent = true;
    outer.controlChildSize = true;
    // The section starts with no height. It has to grow to 40 + 60 = 100 before the outer group
    // adds the footer's 30, or the total would miss the lines.
    wt::RectTransform& section = Rect(content.gameObject(), "Section", {0, 0}, {300, 0});
    section.gameObject().AddComponent<wt::VerticalLayoutGroup>().fitContent = true;
    Rect(section.gameObject(), "Line", {0, 0}, {100, 40});
    Rect(section.gameObject(), "Line", {0, 0}, {100, 60});
    Rect(content.gameObject(), "Footer", {0, 0}, {300, 30});

    ui.Layout();
    EXPECT_FLOAT_EQ(section.rect().height(), 100.0f);
    EXPECT_FLOAT_EQ(content.rect().height(), 130.0f);
}

}  // namespace
}  // namespace washtown::testing
