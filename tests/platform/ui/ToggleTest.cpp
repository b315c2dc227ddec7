/*
 * Checks when a toggle raises its event and that its check mark follows the value. The fixture
 * puts the toggle on a background image with a smaller check image inside, and a listener appends
 * each raised value to a list that the tests compare as a whole, so an extra event fails as surely
 * as a missing one.
 */
#include <gtest/gtest.h>

#include "platform/ui/Toggle.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

class ToggleEvents : public UiScene {
protected:
    void SetUp() override {
        wt::GameObject& canvas = Canvas();
        wt::Image& background = ImageAt(canvas, "Toggle", {0, 0}, {100, 100});
        toggle = &background.gameObject().AddComponent<wt::Toggle>();
        check = &ImageAt(background.gameObject(), "Check", {10, 10}, {80, 80});
        // The check covers (50, 50), where the tests tap; as no raycast target it lets the tap
        // through to the toggle's background.
        check->raycastTarget = false;
        toggle->graphic = check;
        // Sets a known start before the listener is added, so the list begins empty.
        toggle->SetIsOnWithoutNotify(false);
        toggle->onValueChanged.AddListener([this](bool on) { raised.push_back(on); });
    }
    wt::Toggle* toggle = nullptr;
    wt::Image* check = nullptr;
    std::vector<bool> raised;
};

TEST_F(ToggleEvents, ValueChangedIsRaisedOnlyWhenTheValueChanges) {
    toggle->SetIsOn(false);
    EXPECT_TRUE(raised.empty()) << "already off";
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // The silent change already turns the value off, so the SetIsOn(false) after it finds nothing
    // to change and the list keeps its single entry.
    toggle->SetIsOnWithoutNotify(false);
    toggle->SetIsOn(false);
    EXPECT_EQ(raised, (std::vector<bool>{true}));
}

TEST_F(ToggleEvents, ATapFlipsTheValueAndTheCheckMark) {
    Tap({50, 50});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(check->enabled());
    Tap({50, 50});
    EXPECT_FALSE(toggle->isOn);
    EXPECT_FALSE(check->enabled());
    EXPECT_EQ(raised, (std::vector<bool>{true, false}));

    toggle->interactable = false;
    Tap({50, 50});
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace
}  // namespace washtown::testing
