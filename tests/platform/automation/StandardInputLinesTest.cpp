/*
 * Feeds text through a real pipe to the reader of command lines and checks which lines come out on
 * the frame loop. Collect waits, drains the main-thread queue and takes lines until the reader
 * reports that its input has ended, so a test has to close the writing end first.
 */
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/automation/StandardInputLines.h"
#include "platform/engine/MainThreadQueue.h"

namespace washtown::testing {
namespace {

struct Pipe {
    Pipe() { EXPECT_EQ(pipe(ends), 0); }
    ~Pipe() {
        CloseWriting();
        close(ends[0]);
    }
    void Write(const std::string& text) {
        ASSERT_EQ(write(ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    void CloseWriting() {
        if (ends[1] >= 0) close(ends[1]);
        // Marks the end as closed, so the destructor does not close the same number again after a
        // test has closed it; by then it could belong to another file.
        ends[1] = -1;
    }
    int ends[2] = {-1, -1};
};

// What arrives on the frame loop, waiting between frames as a headless run does.
std::vector<std::string> Collect(wt::CommandLines& lines) {
    std::vector<std::string> taken;
    while (!lines.exhausted()) {
        lines.WaitForMore();
        // Drained before taking, so that work posted to the main thread has run by the time the
        // lines are read.
        wt::MainThreadQueue::Instance().Drain();
        while (std::optional<std::string> line = lines.Take()) taken.push_back(*line);
    }
    return taken;
}

TEST(StandardInputLines, LinesSplitAcrossWritesArriveWholeAndInOrder) {
    Pipe pipe;
    wt::StandardInputLines lines(pipe.ends[0]);
    // The second command is cut in the middle of a word. The carriage return is dropped, the empty
    // line is kept, and the last line counts although it has no line break.
    pipe.Write("tap Canvas/Play\nwait 2 fr");
    pipe.Write("ames\r\n\nlast without a line break");
    pipe.CloseWriting();
    EXPECT_EQ(Collect(lines),
              (std::vector<std::string>{"tap Canvas/Play", "wait 2 frames", "", "last without a line break"}));
}

// Quitting while nobody has closed the input must not wait for it.
TEST(StandardInputLines, StopsWhileTheInputIsStillOpen) {
    // Declared outside the block, so the writing end is still open when the reader is destroyed.
    // The test passes by coming back at all; the drain then runs anything still queued after the
    // reader is gone.
    Pipe pipe;
    { wt::StandardInputLines lines(pipe.ends[0]); }
    wt::MainThreadQueue::Instance().Drain();
    SUCCEED();
}

}  // namespace
}  // namespace washtown::testing
