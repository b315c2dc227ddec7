#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/automation/AutomationCommand.h"
#include "platform/automation/CommandLines.h"

namespace wt {

class World;

// Plays an automation script on a world, one command at a time, as a QA
// tester would: taps go through the UI's pointer handling at the widget's
// centre, keys, buttons, sticks and the mouse through the device input, and
// checks read reflected fields. Each command gets exactly one answer line:
// "ok LINE: COMMAND" (with " = VALUE" for reads), "fail LINE: COMMAND: WHY"
// when it could not be done, "error LINE: TEXT: WHY" when it is not understood.
// The frame loop calls BeforeFrame and AfterFrame around every frame.
class AutomationDriver {
public:
    using Answer = std::function<void(const std::string& line)>;

    AutomationDriver(World& world, std::unique_ptr<CommandLines> lines, Answer answer);
    ~AutomationDriver();

    // Answers what needs no frame and starts the next command that does; writes this frame's input.
    void BeforeFrame();
    // Counts the frame for the running command and answers it when it is over.
    void AfterFrame();
    // Waits (headless runs) for the next line when there is nothing to do.
    void WaitForWork();
    // The run ends early: the running command and every line still waiting fail with `reason`.
    void Abandon(const std::string& reason);

    // The script has ended and every command in it is answered.
    bool finished() const;
    bool succeeded() const { return failures_ == 0; }
    int commands() const { return commands_; }
    int failures() const { return failures_; }

private:
    enum class Progress { Running, Answered };
    struct Running {
        AutomationCommand command;
        int line = 0;
        std::string text;
        int frames = 0;  // frames run since it started
    };

    Progress Start(const TapCommand& tap);
    Progress Start(const PressCommand& press);
    Progress Start(const AxisCommand& axes);
    Progress Start(const MouseCommand&) { return Progress::Running; }
    Progress Start(const WaitCommand& wait);
    Progress Start(const WaitUntilCommand& wait);
    Progress Start(const ReadCommand& read);
    Progress Start(const ScreenshotCommand& screenshot);
    Progress Start(const PrefCommand& pref);

    Progress Advance(const TapCommand&);
    Progress Advance(const PressCommand& press);
    Progress Advance(const AxisCommand& axes);
    Progress Advance(const MouseCommand& mouse);
    Progress Advance(const WaitCommand& wait);
    Progress Advance(const WaitUntilCommand& wait);
    Progress Advance(const ReadCommand&) { return Progress::Answered; }
    Progress Advance(const ScreenshotCommand& screenshot);
    Progress Advance(const PrefCommand&) { return Progress::Answered; }

    void SetControl(const PressCommand& press, bool down);
    Progress Succeed(const std::string& value = {});
    Progress Fail(const std::string& why);
    void Reply(const char* status, int line, const std::string& text, const std::string& suffix);

    World& world_;
    std::unique_ptr<CommandLines> lines_;
    Answer answer_;
    std::optional<Running> running_;
    int lineNumber_ = 0;
    int commands_ = 0;
    int failures_ = 0;
};

}  // namespace wt
