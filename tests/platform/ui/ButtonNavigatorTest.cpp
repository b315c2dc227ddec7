/*
 * Checks how keys and a gamepad move the focus between buttons, first on a grid and then with a
 * dialog on a higher layer above it. Tests write into the input state and run frames for it to
 * take effect. Each button adds its name to `pressed`, which tells moving the focus apart from
 * pressing. While the dialog is active it takes the keys, and closing it gives them back to the
 * panel.
 */
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonNavigator.h"
#include "support/UiScene.h"

namespace washtown::testing {
namespace {

// A panel of nine buttons, three to a row, the middle one not interactable:
//   A B C
//   D . F
//   G H I
class Navigation : public UiScene {
protected:
    void SetUp() override {
        canvas = &Canvas();
        panel = &Rect(*canvas, "Panel", {0, 0}, {1920, 1080}).gameObject();
        panel->AddComponent<wt::ButtonNavigator>();
        const char* names = "ABCDEFGHI";
        for (int i = 0; i < 9; ++i) {
            // The column is i % 3 and the row i / 3: F is index 5, so column 2 and row 1, at (700,
            // 300).
            const glm::vec2 at{100.0f + 300.0f * static_cast<float>(i % 3), 100.0f + 200.0f * static_cast<float>(i / 3)};
            buttons[names[i]] = &MakeButton(*panel, std::string(1, names[i]), at);
        }
        buttons['E']->SetInteractable(false);
        Frames(1);
    }

    wt::Button& MakeButton(wt::GameObject& parent, const std::string& name, glm::vec2 at) {
        wt::Image& image = ImageAt(parent, name, at, {200, 120});
        auto& button = image.gameObject().AddComponent<wt::Button>();
        // The name is captured by value because the listener outlives this call.
        button.onClick.AddListener([this, name] { pressed += name; });
        return button;
    }

    // The release gets a frame of its own, so that pressing the same key again counts as a new
    // press.
    void Press(wt::Key key) {
        input.state.SetKey(key, true);
        Frames(1);
        input.state.SetKey(key, false);
        Frames(1);
    }

    // Gives an empty string when nothing has the focus.
    std::string Focused() const {
        wt::Selectable* focus = ui.focus();
        return focus ? focus->gameObject().name() : "";
    }

    wt::InputSystem& input = wt::InputSystem::Of(world);
    wt::GameObject* canvas = nullptr;
    wt::GameObject* panel = nullptr;
    std::map<char, wt::Button*> buttons;
    std::string pressed;
};

TEST_F(Navigation, MovesToTheNearestInteractableButtonInTheDirectionPushed) {
    // Each row starts from where the one before it ended, so the order matters and a row cannot be
    // moved alone.
    const struct {
        wt::Key key;
        const char* focused;
    } moves[] = {
        {wt::Key::RightArrow, "B"}, {wt::Key::RightArrow, "C"},
        {wt::Key::RightArrow, "C"},  // the edge: no wrap
        {wt::Key::DownArrow, "F"},  {wt::Key::LeftArrow, "D"},  // past the disabled middle
        {wt::Key::S, "G"},          {wt::Key::D, "H"},
        {wt::Key::UpArrow, "B"},  // straight up past D and F, which lie off to the sides
        {wt::Key::UpArrow, "B"},    {wt::Key::LeftArrow, "A"},
    };
    EXPECT_EQ(Focused(), "A") << "the first interactable button";
    for (const auto& move : moves) {
        Press(move.key);
        EXPECT_EQ(Focused(), move.focused) << "after key " << static_cast<int>(move.key);
    }
    EXPECT_TRUE(pressed.empty()) << "moving presses nothing";
}

TEST_F(Navigation, TheStickStepsOncePerPushAndSubmitPressesTheFocusedButton) {
    input.state.SetGamepadAxis(wt::GamepadAxis::LeftX, 1.0f);
    Frames(5);
    EXPECT_EQ(Focused(), "B") << "a held stick is one step";
    input.state.SetGamepadAxis(wt::GamepadAxis::LeftX, 0.0f);
    Frames(1);
    // The gamepad's South button and the Return key both submit, and each adds one "B".
    input.state.SetGamepadButton(wt::GamepadButton::South, true);
    Frames(1);
    input.state.SetGamepadButton(wt::GamepadButton::South, false);
    Press(wt::Key::Return);
    EXPECT_EQ(pressed, "BB");
}

TEST_F(Navigation, TheRingShowsAfterKeysAndHidesAtThePointer) {
    // Counts the quads drawn; the focus ring adds four.
    const auto quads = [this] { return ui.BuildDrawList().quads.size(); };
    const std::size_t plain = quads();
    Press(wt::Key::RightArrow);
    EXPECT_EQ(quads(), plain + 4);
    // The grid ends at (900, 620), so this tap hits no button and only hides the ring.
    Tap({1800, 1000});
    EXPECT_EQ(quads(), plain);
}

class DialogNavigation : public Navigation {
protected:
    // The base set-up comes first because the dialog needs its canvas and its button A.
    void SetUp() override {
        Navigation::SetUp();
        dialog = &Rect(*canvas, "Dialog", {600, 300}, {700, 400}).gameObject();
        auto& keys = dialog->AddComponent<wt::ButtonNavigator>();
        keys.layer = 10;
        wt::Button& ok = MakeButton(*dialog, "Ok", {650, 500});
        wt::Button& cross = MakeButton(*dialog, "Cross", {1000, 320});
        // MakeButton's own listener has already been added, so a press records the name as well as
        // closing the dialog.
        cross.onClick.AddListener([this] { dialog->SetActive(false); });
        // Back presses this button, so Escape runs its click listeners.
        keys.backButton = &cross;
        ok.onClick.AddListener([this] { dialog->SetActive(false); });
        dialog->SetActive(false);
        // Opening the dialog is what A does.
        buttons['A']->onClick.AddListener([this] { dialog->SetActive(true); });
        Frames(1);
    }
    wt::GameObject* dialog = nullptr;
};

TEST_F(DialogNavigation, TheTopDialogTakesTheKeysAndBackClosesIt) {
    Press(wt::Key::Return);
    ASSERT_TRUE(dialog->activeSelf()) << "the press that opened the dialog does not also press its button";
    EXPECT_EQ(Focused(), "Ok");
    Press(wt::Key::DownArrow);
    EXPECT_EQ(Focused(), "Ok") << "the panel below takes no keys";
    Press(wt::Key::Escape);
    EXPECT_FALSE(dialog->activeSelf());
    // "A" comes from opening the dialog and "Cross" from Escape; Ok was never pressed.
    EXPECT_EQ(pressed, "ACross");
    Press(wt::Key::RightArrow);
    EXPECT_EQ(Focused(), "B") << "the panel has the keys again";
}

TEST_F(DialogNavigation, BackWithoutABackButtonGoesToTheGamesHook) {
    std::string backedOutOf;
    // The hook is static and refers to a local string, so it has to be cleared before the test
    // returns.
    wt::ButtonNavigator::SetBackHook([&](wt::ButtonNavigator& top) { backedOutOf = top.gameObject().name(); });
    Press(wt::Key::Escape);
    EXPECT_EQ(backedOutOf, "Panel");
    wt::ButtonNavigator::SetBackHook({});
}

}  // namespace
}  // namespace washtown::testing
