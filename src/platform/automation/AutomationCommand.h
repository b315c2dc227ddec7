#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/Key.h"

namespace wt {

// One line of an automation script, understood. Objects are named by their
// path of names from a scene root ("Canvas/Main Menu/Play"); fields by the
// component's type and the reflected field ("Toggle.isOn").
struct FieldPath {
    std::string object;
    std::string component;
    std::string field;
};

// A value as the script wrote it: quoted text is always a string, a bare word
// reads as JSON (numbers, true, false, null) when it can.
struct ValueWord {
    std::string text;
    bool quoted = false;
};

enum class Comparison { Equal, NotEqual, Less, LessOrEqual, Greater, GreaterOrEqual };

struct ObjectActiveCondition {
    std::string object;
    bool active = true;
};
struct SceneCondition {
    std::string scene;  // the active scene's name
};
struct FieldCondition {
    FieldPath field;
    Comparison comparison = Comparison::Equal;
    ValueWord value;
};
using WaitCondition = std::variant<ObjectActiveCondition, SceneCondition, FieldCondition>;

struct TapCommand {
    std::string object;
};
// A key or controller button held for `frames` frames, then let go.
struct PressCommand {
    std::variant<Key, GamepadButton> control;
    int frames = 1;
};
// Controller axes (a stick's two, or a trigger) held for `frames` frames, then centred.
struct AxisCommand {
    std::vector<std::pair<GamepadAxis, float>> axes;
    int frames = 1;
};
// Mouse motion in pixels each frame, y up.
struct MouseCommand {
    glm::vec2 motion{0.0f};
    int frames = 1;
};
struct WaitCommand {
    int frames = 0;
};
struct WaitUntilCommand {
    static constexpr int kDefaultTimeout = 600;  // ten seconds at 60 frames a second
    WaitCondition condition;
    int frames = kDefaultTimeout;
};
struct ReadCommand {
    FieldPath field;
};
struct ScreenshotCommand {
    std::string file;
};
struct PrefCommand {
    std::string key;
};

using AutomationCommand = std::variant<TapCommand, PressCommand, AxisCommand, MouseCommand, WaitCommand,
                                       WaitUntilCommand, ReadCommand, ScreenshotCommand, PrefCommand>;

// A line read: a command, an error saying what is wrong with it, or neither
// for a blank line or a comment (a line starting with '#').
struct ParsedLine {
    std::optional<AutomationCommand> command;
    std::string error;
    bool skipped() const { return !command && error.empty(); }
};

ParsedLine ParseAutomationLine(std::string_view line);

}  // namespace wt
