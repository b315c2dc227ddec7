/*
 * Holds the development build switch, passes quit requests to the current world and opens web
 * addresses. OpenURL lets an address through only if IsOpenableUrl accepts it, then gives it to
 * the replaceable opener, which is StartBrowser by default.
 */
#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/World.h"

extern char** environ;

namespace wt {
namespace {

#ifdef WASHTOWN_DEVELOPMENT_BUILD
bool developmentBuild = true;
#else
bool developmentBuild = false;
#endif

// The launcher may take its time (a browser starting, a dialog): it is
// reaped from the frame loop once it has exited, so no zombie is left and no
// frame waits for it.
void ReapWhenDone(pid_t pid) {
    int status = 0;
    // waitpid returns 0 while the child still runs, so the check posts itself again. The child's
    // pid or -1 ends the chain.
    if (waitpid(pid, &status, WNOHANG) == 0) MainThreadQueue::Instance().Post([pid] { ReapWhenDone(pid); });
}

bool StartBrowser(const std::string& url) {
    // The address is a single argument, so characters such as & or ; in it reach xdg-open
    // unchanged. The list must end with a null pointer.
    std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) {
        Log::Warning("Could not start xdg-open to open " + url);
        return false;
    }
    ReapWhenDone(pid);
    return true;
}

std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> opener = StartBrowser;
    return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(),
                      [](char p, char t) { return std::tolower(static_cast<unsigned char>(t)) == p; });
}

}  // namespace

void Application::Quit() {
    if (World* world = World::TryCurrent()) world->RequestQuit();
}

bool Application::isDevelopmentBuild() { return developmentBuild; }
void Application::SetDevelopmentBuild(bool on) { developmentBuild = on; }

bool Application::IsOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://")) rest = url.substr(7);
    else return false;
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // Where char is signed, a UTF-8 byte above 0x7f would be negative and wrongly count as a
        // control character.
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool Application::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        Log::Warning("Refused to open the address '" + std::string(url) + "': only http and https addresses open");
        return false;
    }
    return Opener()(std::string(url));
}

void Application::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    // An empty function brings StartBrowser back, so the opener can be called without a check.
    Opener() = opener ? std::move(opener) : StartBrowser;
}

}  // namespace wt
