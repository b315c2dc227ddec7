#pragma once
#include <string>
#include <vector>

namespace bench {

// The game executable run as a child process, the way a player's launch starts it.
class ChildRun {
public:
    // Starts `arguments` with pipes on standard input and output; `environment` adds NAME=VALUE entries.
    ChildRun(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
    ~ChildRun();
    ChildRun(const ChildRun&) = delete;
    ChildRun& operator=(const ChildRun&) = delete;

    bool started() const { return pid_ > 0; }
    void Write(const std::string& text);
    void CloseInput();
    // The next line of standard output; false at its end.
    bool ReadLine(std::string& line);
    // Waits for the exit: its status (-1 when it did not exit normally) and peak resident memory in bytes.
    int Wait(long long& peakBytes);

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
};

// A fresh folder under the temporary directory, for a first launch's data.
std::string FreshFolder(const std::string& name);

}  // namespace bench
