/*
 * Starts a program with pipes on its standard input and output, sends it text, reads its output by
 * line and collects its exit status and peak memory. The constructor keeps the parent's two pipe
 * ends for Write and ReadLine. Wait reaps the child once, and the destructor does it when no
 * caller has.
 */
#include "ChildRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

extern char** environ;

namespace bench {

ChildRun::ChildRun(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);  // the log stays out of the figures
    // The child must not keep in[1]: holding the write end of its own input, it would never see
    // that input end.
    for (int end : {in[0], in[1], out[0], out[1]}) posix_spawn_file_actions_addclose(&actions, end);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> variables(environment);
    // Inherited variables come after the caller's, so where a name occurs twice getenv finds the
    // caller's value first.
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    std::vector<char*> envp;
    for (std::string& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) pid_ = pid;
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's copy of out[1] closed, ReadLine meets end of file once the child's side is
    // gone; an open copy would leave it blocked.
    close(in[0]);
    close(out[1]);
    input_ = in[1];
    output_ = out[0];
}

// Input closes first, so a child waiting for commands sees their end before Wait blocks on its
// exit.
ChildRun::~ChildRun() {
    CloseInput();
    if (output_ >= 0) close(output_);
    long long ignored = 0;
    if (pid_ > 0) Wait(ignored);
}

void ChildRun::Write(const std::string& text) {
    if (input_ >= 0 && write(input_, text.data(), text.size()) < 0) CloseInput();
}

void ChildRun::CloseInput() {
    if (input_ >= 0) close(input_);
    input_ = -1;
}

bool ChildRun::ReadLine(std::string& line) {
    for (;;) {
        // One read may bring several lines or part of one. From "ok 1\nok" the caller gets "ok 1",
        // and "ok" stays in pending_ for the next call.
        if (const std::size_t end = pending_.find('\n'); end != std::string::npos) {
            line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return true;
        }
        char buffer[4096];
        const ssize_t got = output_ >= 0 ? read(output_, buffer, sizeof buffer) : 0;
        if (got <= 0) return false;
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

int ChildRun::Wait(long long& peakBytes) {
    if (pid_ <= 0) return -1;
    int status = 0;
    rusage usage{};
    if (wait4(pid_, &status, 0, &usage) != pid_) return -1;
    // Once reaped, the pid may be reused; clearing it makes a second Wait return -1 and the
    // destructor skip its own.
    pid_ = -1;
    peakBytes = static_cast<long long>(usage.ru_maxrss) * 1024;  // Linux reports kilobytes
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string FreshFolder(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("washtown-bench-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

}  // namespace bench
