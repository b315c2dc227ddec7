/*
 * Checks how one line of an automation script is turned into a command, without running anything.
 * Good lines go through Parsed, which expects a command, and the tests then take the expected
 * alternative out of the variant and look at its fields. Blank and comment lines have to be
 * reported as skipped, and faulty lines have to give no command but a message that tells the
 * script's writer what was wrong.
 */
#include <string>

#include <gtest/gtest.h>

#include "platform/automation/AutomationCommand.h"

namespace washtown::testing {
namespace {

// Uses EXPECT because gtest's ASSERT macros need a function returning void. On a failed parse the
// failure is recorded and a WaitCommand stands in; a test that then asks for another alternative
// gets std::bad_variant_access from std::get instead of reading an empty optional.
wt::AutomationCommand Parsed(const std::string& line) {
    const wt::ParsedLine parsed = wt::ParseAutomationLine(line);
    EXPECT_TRUE(parsed.command) << line << ": " << parsed.error;
    return parsed.command.value_or(wt::WaitCommand{});
}

TEST(AutomationCommand, QuotedNamesKeepTheirSpacesAndEscapes) {
    // The spaces around the command are dropped while those inside the quotes stay part of the
    // name.
    const auto tap = std::get<wt::TapCommand>(Parsed(R"(  tap "Canvas/Main Menu/Themes/Theme 1"  )"));
    EXPECT_EQ(tap.object, "Canvas/Main Menu/Themes/Theme 1");
    const auto wait =
        std::get<wt::WaitUntilCommand>(Parsed(R"(wait until "A \"b\"" Text.text == "x \\ y" within 5 frames)"));
    const auto& condition = std::get<wt::FieldCondition>(wait.condition);
    EXPECT_EQ(condition.field.object, "A \"b\"");
    EXPECT_EQ(condition.value.text, "x \\ y");
    // The parser remembers that the value stood in quotes, apart from the text itself.
    EXPECT_TRUE(condition.value.quoted);
    EXPECT_EQ(wait.frames, 5);
}

TEST(AutomationCommand, ReadsEveryFormOfItsCommands) {
    // Keywords and button names are matched whatever their case.
    const auto press = std::get<wt::PressCommand>(Parsed("PRESS button start for 4 frames"));
    EXPECT_EQ(std::get<wt::GamepadButton>(press.control), wt::GamepadButton::Start);
    EXPECT_EQ(press.frames, 4);
    // Short key names map onto enumerators that are spelled differently: 7 is Alpha7 and up is
    // UpArrow.
    EXPECT_EQ(std::get<wt::Key>(std::get<wt::PressCommand>(Parsed("press key 7")).control), wt::Key::Alpha7);
    EXPECT_EQ(std::get<wt::Key>(std::get<wt::PressCommand>(Parsed("press key up")).control), wt::Key::UpArrow);
    const auto stick = std::get<wt::AxisCommand>(Parsed("stick right -0.25 1 for 1 frame"));
    // One stick line sets two axes, x before y. The floats are compared exactly, which works
    // because -0.25 and 1 have exact binary forms.
    EXPECT_EQ(stick.axes, (std::vector<std::pair<wt::GamepadAxis, float>>{{wt::GamepadAxis::RightX, -0.25f},
                                                                          {wt::GamepadAxis::RightY, 1.0f}}));
    EXPECT_EQ(std::get<wt::AxisCommand>(Parsed("trigger left 1 for 9 frames")).axes.front().first,
              wt::GamepadAxis::LeftTrigger);
    EXPECT_EQ(std::get<wt::MouseCommand>(Parsed("mouse -3 2.5 for 2 frames")).motion, glm::vec2(-3.0f, 2.5f));
    // Waiting for 0 frames is allowed, while a press has to last at least 1, as the table of
    // mistakes below shows.
    EXPECT_EQ(std::get<wt::WaitCommand>(Parsed("wait 0 frames")).frames, 0);
    const auto scene = std::get<wt::WaitUntilCommand>(Parsed("wait until scene is \"GamePlay Theme 1\""));
    EXPECT_EQ(std::get<wt::SceneCondition>(scene.condition).scene, "GamePlay Theme 1");
    // Without a "within" part the wait gets the default timeout.
    EXPECT_EQ(scene.frames, wt::WaitUntilCommand::kDefaultTimeout);
    const auto inactive = std::get<wt::WaitUntilCommand>(Parsed("wait until Canvas is inactive"));
    EXPECT_FALSE(std::get<wt::ObjectActiveCondition>(inactive.condition).active);
    const auto read = std::get<wt::ReadCommand>(Parsed("read Town Timer.delayedOnStart.delay"));
    EXPECT_EQ(read.field.component, "Timer");
    // The name splits at the first dot only: Timer is the component and everything after it is the
    // field.
    EXPECT_EQ(read.field.field, "delayedOnStart.delay") << "a record's field keeps its dot";
}

TEST(AutomationCommand, BlankLinesAndCommentsAreSkipped) {
    // The lone carriage return is what remains of an empty line with Windows line endings once it
    // is split at the newline.
    for (const char* line : {"", "   ", "\r", "# tap Canvas/Play", "   # indented"})
        EXPECT_TRUE(wt::ParseAutomationLine(line).skipped()) << '"' << line << '"';
}

TEST(AutomationCommand, MistakesSayWhatIsWrong) {
    // Each error is a fragment to be found in the message, not the whole text. Several rows sit
    // just past a limit: 0 frames for a press, -1 for a wait, 2 for a stick that ends at 1, and
    // -0.5 for a trigger that starts at 0.
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap \"Canvas/Main Menu", "a quote is not closed"},
        {"tap Canvas/Main Menu", "unexpected \"Menu\" (quote names with spaces)"},
        {"tap", "expected an object path"},
        {"press Escape", "expected \"key\" or \"button\" after \"press\""},
        {"press key Escape for 0 frames", "the number of frames must be at least 1"},
        {"press button Triangle", "no controller button called \"Triangle\""},
        {"stick middle 0 0 for 1 frame", "expected \"left\" or \"right\" after \"stick\""},
        {"stick left 2 0 for 1 frame", "the stick's x must be from -1 to 1"},
        {"stick left 0 0", "expected \"for N frames\""},
        {"trigger right -0.5 for 1 frame", "the trigger's value must be from 0 to 1"},
        {"wait ten frames", "expected a number of frames, not \"ten\""},
        {"wait -1 frames", "the number of frames must be at least 0"},
        {"wait 5", "expected \"frames\" after the number"},
        {"wait until Canvas is visible", "expected \"active\" or \"inactive\" after \"is\""},
        {"wait until Canvas Text.text ~ hi", "expected a comparison (==, !=, <, <=, >, >=), not \"~\""},
        {"wait until Canvas Text.text ==", "expected a value to compare with"},
        {"read Canvas text", "expected COMPONENT.FIELD, not \"text\""},
        {"read Canvas Text.", "expected COMPONENT.FIELD, not \"Text.\""},
        {"fly away", "unknown command \"fly\""},
    };
    for (const auto& c : cases) {
        const wt::ParsedLine parsed = wt::ParseAutomationLine(c.line);
        EXPECT_FALSE(parsed.command) << c.line;
        EXPECT_NE(parsed.error.find(c.error), std::string::npos) << c.line << ": " << parsed.error;
    }
}

}  // namespace
}  // namespace washtown::testing
