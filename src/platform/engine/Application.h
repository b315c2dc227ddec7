#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace wt {

namespace Application {
// Asks the frame loop to stop after this frame; the quit notifications run then.
void Quit();
// On in debug builds and with --dev.
bool isDevelopmentBuild();
void SetDevelopmentBuild(bool on);
// Opens an http or https address in the system's browser, started without a
// shell; anything else is refused with a log line. Returns whether it started.
bool OpenURL(std::string_view url);
// Replaces how an accepted address is opened (tests, other platforms).
void SetUrlOpener(std::function<bool(const std::string&)> opener);
bool IsOpenableUrl(std::string_view url);
}  // namespace Application

}  // namespace wt
