#pragma once
#include <memory>
#include <string>

#include "platform/automation/AutomationDriver.h"

namespace washtown {

// The lines of `--automation SOURCE`: the file, or standard input for "-".
// Null, with the reason on standard error, when the file cannot be read.
std::unique_ptr<wt::CommandLines> OpenAutomationScript(const std::string& source);

// A driver whose answers go to standard output, a line each, flushed at once
// for a program reading them through a pipe.
std::unique_ptr<wt::AutomationDriver> StartAutomation(wt::World& world, std::unique_ptr<wt::CommandLines> lines);

// Answers what the run left undone and says how it went (on standard error,
// so standard output holds answers only); 0 when every command succeeded.
int FinishAutomation(wt::World& world, wt::AutomationDriver& driver, int frames);

}  // namespace washtown
