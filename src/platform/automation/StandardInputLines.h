#pragma once
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/automation/CommandLines.h"

namespace wt {

// Lines typed or piped into a descriptor (standard input by default) while
// the game runs. A reader thread of its own waits for them and hands each
// line to the frame loop through MainThreadQueue, so a frame never waits for
// input; the thread stops within a tenth of a second of this being destroyed.
class StandardInputLines final : public CommandLines {
public:
    static constexpr std::size_t kLongestLine = 64 * 1024;  // longer text is cut into lines of this size

    explicit StandardInputLines(int descriptor = 0);
    ~StandardInputLines() override;

    std::optional<std::string> Take() override;
    bool exhausted() const override;
    void WaitForMore() override;

private:
    struct Shared;
    static void Read(const std::stop_token& stop, int descriptor, const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::jthread reader_;  // last: it stops and joins before the rest goes
};

}  // namespace wt
