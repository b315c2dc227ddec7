#pragma once
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace washtown::testing {

struct ExecutableRun {
    int exitCode;  // -1 when the process did not exit normally
    std::string output;  // stdout and stderr together
};

// Runs the built game executable with the arguments (shell syntax) and waits for it.
inline ExecutableRun RunExecutable(const std::string& arguments) {
    const std::string command = std::string(WASHTOWN_EXECUTABLE) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) output += buffer.data();
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

}  // namespace washtown::testing
