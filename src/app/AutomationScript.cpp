/*
 * Runs the game from a script of commands: OpenAutomationScript picks the source of lines,
 * StartAutomation hands it to a driver, and FinishAutomation closes the run and turns its outcome
 * into an exit code.
 */
#include "app/AutomationScript.h"

#include <cstdio>

#include "platform/automation/StandardInputLines.h"
#include "platform/engine/World.h"

namespace washtown {

std::unique_ptr<wt::CommandLines> OpenAutomationScript(const std::string& source) {
    if (source == "-") return std::make_unique<wt::StandardInputLines>();
    std::string error;
    std::unique_ptr<wt::ScriptLines> script = wt::ScriptLines::FromFile(source, error);
    if (!script) std::fprintf(stderr, "washtown: %s\n", error.c_str());
    return script;
}

std::unique_ptr<wt::AutomationDriver> StartAutomation(wt::World& world, std::unique_ptr<wt::CommandLines> lines) {
    return std::make_unique<wt::AutomationDriver>(world, std::move(lines), [](const std::string& answer) {
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    });
}

int FinishAutomation(wt::World& world, wt::AutomationDriver& driver, int frames) {
    // Unfinished commands are abandoned before the world is told that it is quitting. A script cut
    // short by --frames 100 gets the frames reason, unless a quit was requested too, which takes
    // precedence.
    if (!driver.finished()) driver.Abandon(world.quitRequested() ? "the game quit" : "the frames of --frames ran out");
    world.NotifyApplicationQuit();
    std::fprintf(stderr, "automation: %d commands, %d failed, %d frames, %.2f s of game time\n", driver.commands(),
                 driver.failures(), frames, world.time().time);
    return driver.succeeded() ? 0 : 1;
}

}  // namespace washtown
