/*
 * Runs script lines against the world one at a time, in step with the frame loop. BeforeFrame
 * takes lines and calls Start on each; a command that is answered at once makes room for the next
 * in the same frame, and one that needs frames stays in running_ until Advance, called from
 * AfterFrame, answers it. std::visit picks the Start or Advance overload for the command's type.
 * Succeed and Fail write their answer from running_, so it must be set when they are called, and
 * their callers clear it afterwards.
 */
#include "platform/automation/AutomationDriver.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/automation/ConditionCheck.h"
#include "platform/automation/ObjectPath.h"
#include "platform/engine/World.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/render/Renderer.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiSystem.h"

namespace wt {
namespace {

constexpr int kTapFinger = 0;  // taps come as a finger, the way a phone player plays

// The component that takes the taps meant for `object`: its own click handler.
Component* ClickHandlerOf(const GameObject& object) {
    // Looks at the object's own components only, not its parents. A disabled handler is returned
    // too; TapPoint then turns it down, because TapTargetOver gives back enabled ones alone.
    for (const auto& component : object.components())
        if (!component->destroyed() && dynamic_cast<PointerClickHandler*>(component.get())) return component.get();
    return nullptr;
}

// The enabled click handler at or above a hit graphic: the one the UI would send the tap to.
Component* TapTargetOver(const Component& hit) {
    // Climbing from the hit graphic lets a label inside a button count as the button; the nearest
    // handler wins.
    for (const Transform* t = &hit.transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components())
            if (component->isActiveAndEnabled() && dynamic_cast<PointerClickHandler*>(component.get()))
                return component.get();
    return nullptr;
}

// Where a tap on the widget lands, or why it cannot be tapped.
std::optional<glm::vec2> TapPoint(World& world, const std::string& path, std::string& why) {
    const GameObject* object = FindObjectAtPath(world, path);
    Component* handler = object ? ClickHandlerOf(*object) : nullptr;
    const auto* selectable = dynamic_cast<const Selectable*>(handler);
    UiSystem& ui = UiSystem::Of(world);
    const std::optional<UiGeometry> geometry = object ? ui.GeometryOf(*object) : std::nullopt;
    // The order matters: the object is known to exist before it is asked anything, and the first
    // reason that applies is the one reported.
    if (!object) why = "no object " + path;
    else if (!object->activeInHierarchy()) why = "it is not active";
    else if (!handler) why = "it is not a button or toggle";
    else if (selectable && !selectable->IsInteractable()) why = "it is not interactable";
    else if (!geometry) why = "it is not on a canvas";
    // Relies on the caller passing in an empty string. Past this point the object, its handler and
    // its geometry are all present.
    if (!why.empty()) return std::nullopt;
    // The middle is found in the widget's own rectangle and then mapped to the screen: corners 0,0
    // and 200,100 give 100,50 before mapping.
    const glm::vec2 centre = geometry->ToScreen((geometry->rect.min + geometry->rect.max) * 0.5f);
    const std::vector<Graphic*> hits = ui.Raycast(centre);
    Component* target = hits.empty() ? nullptr : TapTargetOver(*hits.front());
    // The handler is not null here, so an empty hit list, which leaves target null, cannot pass as
    // a match.
    if (target == handler) return centre;
    why = hits.empty() ? "nothing takes a tap at its centre"
                       : "it is covered by " + hits.front()->gameObject().path();
    return std::nullopt;
}

// Saved values answer as JSON, as field reads do: text in quotes.
std::string PrefText(const PrefsValue& value) {
    // Numbers are written as plain digits; dump puts quotes around text and escapes it, so even an
    // empty string gives a visible answer.
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return nlohmann::json(std::get<std::string>(value)).dump();
}

}  // namespace

AutomationDriver::AutomationDriver(World& world, std::unique_ptr<CommandLines> lines, Answer answer)
    : world_(world), lines_(std::move(lines)), answer_(std::move(answer)) {}

AutomationDriver::~AutomationDriver() = default;

// The last command may still be running after the source runs dry, so both conditions are needed.
bool AutomationDriver::finished() const { return !running_ && lines_->exhausted(); }

void AutomationDriver::BeforeFrame() {
    // Goes on until a command needs a frame or no line is ready. The second case returns, so
    // running_ is set whenever the code after the loop is reached.
    while (!running_) {
        std::optional<std::string> text = lines_->Take();
        if (!text) return;
        // Blank lines and comments are counted as well, so the number in an answer matches the
        // line in the script.
        ++lineNumber_;
        ParsedLine parsed = ParseAutomationLine(*text);
        if (parsed.skipped()) continue;
        ++commands_;
        if (!parsed.command) {
            ++failures_;
            Reply("error", lineNumber_, *text, ": " + parsed.error);
            continue;
        }
        // Stored before Start is called, because Start may answer at once and the answer reads the
        // line and text from here.
        running_ = Running{std::move(*parsed.command), lineNumber_, std::move(*text)};
        const Progress progress = std::visit([this](const auto& command) { return Start(command); }, running_->command);
        if (progress == Progress::Answered) running_.reset();
    }
    // Motion is added anew before each frame, the first included, whereas keys and axes are set
    // once in Start and stay until they are let go.
    if (const auto* mouse = std::get_if<MouseCommand>(&running_->command))
        InputSystem::Of(world_).state.AddMouseMotion(mouse->motion);
}

void AutomationDriver::AfterFrame() {
    if (!running_) return;
    // Counted before Advance, which therefore sees 1 after the command's first frame.
    ++running_->frames;
    const Progress progress = std::visit([this](const auto& command) { return Advance(command); }, running_->command);
    if (progress == Progress::Answered) running_.reset();
}

void AutomationDriver::WaitForWork() {
    // Waits only when idle, since a running command needs frames to go on.
    if (!running_ && !lines_->exhausted()) lines_->WaitForMore();
}

void AutomationDriver::Abandon(const std::string& reason) {
    if (running_) {
        // Lets go of a held key or button, which would otherwise stay down because Advance is no
        // longer called for it.
        if (const auto* press = std::get_if<PressCommand>(&running_->command)) SetControl(*press, false);
        Fail(reason);
        running_.reset();
    }
    while (std::optional<std::string> text = lines_->Take()) {
        ++lineNumber_;
        // Lines without a command get no answer here either. A line that does not parse is
        // reported as "fail", like the rest, because it was not run.
        if (ParseAutomationLine(*text).skipped()) continue;
        ++commands_;
        ++failures_;
        Reply("fail", lineNumber_, *text, ": not run: " + reason);
    }
}

// "STATUS LINE: COMMAND" and the suffix, the command as written without its outer spaces.
void AutomationDriver::Reply(const char* status, int line, const std::string& text, const std::string& suffix) {
    // Both searches find something because blank lines are skipped before they get here. Two
    // spaces, "tap A", a space and \r give start 2 and end 6, so 5 characters are kept.
    const std::size_t start = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t\r");
    answer_(std::string(status) + " " + std::to_string(line) + ": " + text.substr(start, end + 1 - start) + suffix);
}

// An empty value leaves out the " = " part. Returning Answered lets Start and Advance end with
// this call.
AutomationDriver::Progress AutomationDriver::Succeed(const std::string& value) {
    Reply("ok", running_->line, running_->text, value.empty() ? "" : " = " + value);
    return Progress::Answered;
}

AutomationDriver::Progress AutomationDriver::Fail(const std::string& why) {
    ++failures_;
    Reply("fail", running_->line, running_->text, ": " + why);
    return Progress::Answered;
}

// --- tap: down and up at the widget's centre, handled as the next frame begins ---

AutomationDriver::Progress AutomationDriver::Start(const TapCommand& tap) {
    std::string why;
    const std::optional<glm::vec2> point = TapPoint(world_, tap.object, why);
    if (!point) return Fail(why);
    UiSystem& ui = UiSystem::Of(world_);
    // Both events are queued together, so the tap needs a single frame and leaves no finger down
    // if the run is abandoned.
    ui.PushPointer(PointerEvent{kTapFinger, *point, PointerPhase::Down});
    ui.PushPointer(PointerEvent{kTapFinger, *point, PointerPhase::Up});
    return Progress::Running;
}

// Success means a frame has run since the tap was sent; what the handler did with it is for a
// later read or wait to check.
AutomationDriver::Progress AutomationDriver::Advance(const TapCommand&) { return Succeed(); }

// --- press: held for its frames, then one frame let go, so a second press is a new one ---

void AutomationDriver::SetControl(const PressCommand& press, bool down) {
    InputState& state = InputSystem::Of(world_).state;
    if (const Key* key = std::get_if<Key>(&press.control)) state.SetKey(*key, down);
    else state.SetGamepadButton(std::get<GamepadButton>(press.control), down);
}

AutomationDriver::Progress AutomationDriver::Start(const PressCommand& press) {
    SetControl(press, true);
    return Progress::Running;
}

AutomationDriver::Progress AutomationDriver::Advance(const PressCommand& press) {
    // With 3 frames, the control is let go after the third and the answer comes after the fourth.
    // The equality test releases it once, and the extra frame lets the game see it up.
    if (running_->frames == press.frames) SetControl(press, false);
    return running_->frames > press.frames ? Succeed() : Progress::Running;
}

// --- sticks, triggers and the mouse ---

AutomationDriver::Progress AutomationDriver::Start(const AxisCommand& axes) {
    for (const auto& [axis, value] : axes.axes) InputSystem::Of(world_).state.SetGamepadAxis(axis, value);
    return Progress::Running;
}

AutomationDriver::Progress AutomationDriver::Advance(const AxisCommand& axes) {
    // Unlike a press, this adds no frame at rest: the axes are centred and answered after the last
    // frame, so a following stick command can set them again before the next one.
    if (running_->frames < axes.frames) return Progress::Running;
    for (const auto& [axis, value] : axes.axes) InputSystem::Of(world_).state.SetGamepadAxis(axis, 0.0f);
    return Succeed();
}

AutomationDriver::Progress AutomationDriver::Advance(const MouseCommand& mouse) {
    return running_->frames < mouse.frames ? Progress::Running : Succeed();
}

// --- waits ---

AutomationDriver::Progress AutomationDriver::Start(const WaitCommand& wait) {
    // Zero has to be answered here, because Advance first runs after a whole frame.
    return wait.frames == 0 ? Succeed() : Progress::Running;
}

AutomationDriver::Progress AutomationDriver::Advance(const WaitCommand& wait) {
    return running_->frames < wait.frames ? Progress::Running : Succeed();
}

// A condition that already holds is answered without using a frame, and one that cannot come true
// fails at once instead of running out the limit.
AutomationDriver::Progress AutomationDriver::Start(const WaitUntilCommand& wait) {
    const ConditionState state = CheckCondition(world_, wait.condition);
    if (state.holds) return Succeed();
    if (state.impossible) return Fail(state.now);
    return Progress::Running;
}

AutomationDriver::Progress AutomationDriver::Advance(const WaitUntilCommand& wait) {
    const ConditionState state = CheckCondition(world_, wait.condition);
    // Tested before the frame limit, so a condition that comes true on the very last frame still
    // succeeds.
    if (state.holds) return Succeed();
    if (state.impossible) return Fail(state.now);
    if (running_->frames < wait.frames) return Progress::Running;
    // Adds the state last seen, so the answer shows how things stood when time ran out.
    return Fail("not after " + std::to_string(wait.frames) + " frames: " + state.now);
}

// --- reads ---

AutomationDriver::Progress AutomationDriver::Start(const ReadCommand& read) {
    // Reads are answered straight away, between frames, so they see the world as the previous
    // frame left it.
    std::string why;
    const std::optional<std::string> value = ReadFieldText(world_, read.field, why);
    return value ? Succeed(*value) : Fail(why);
}

AutomationDriver::Progress AutomationDriver::Start(const PrefCommand& pref) {
    const std::optional<PrefsValue> value = PrefsStore::Read(pref.key);
    return value ? Succeed(PrefText(*value)) : Fail("nothing is saved under " + pref.key);
}

// --- screenshots: the next drawn frame ---

AutomationDriver::Progress AutomationDriver::Start(const ScreenshotCommand& screenshot) {
    Renderer* renderer = world_.GetSystem<Renderer>();
    // Refused up front, since without drawn pixels no file would appear.
    if (!renderer || !renderer->backend().drawsPixels())
        return Fail("nothing is drawn without a window (run it with a display or without --headless)");
    // The error_code overload does not throw, and a file that was not there to begin with is no
    // problem.
    std::error_code ignored;
    std::filesystem::remove(screenshot.file, ignored);  // so a file there afterwards is this frame's
    renderer->RequestScreenshot(screenshot.file);
    return Progress::Running;
}

AutomationDriver::Progress AutomationDriver::Advance(const ScreenshotCommand& screenshot) {
    std::error_code ignored;
    // The old file was removed in Start, so finding one after this frame is the proof that the
    // picture was written.
    if (std::filesystem::is_regular_file(screenshot.file, ignored)) return Succeed();
    return Fail("the picture could not be written (the log says why)");
}

}  // namespace wt
