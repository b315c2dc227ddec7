#include "platform/automation/StandardInputLines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>

#include "platform/engine/MainThreadQueue.h"

namespace wt {

struct StandardInputLines::Shared {
    // The frame loop's side, filled by the work the reader posts.
    std::deque<std::string> arrived;
    std::uint64_t delivered = 0;  // lines, and the end, handed over so far
    bool ended = false;
    // The reader's side, under the lock: lines, and the end, posted so far.
    std::mutex mutex;
    std::condition_variable posted;
    std::uint64_t postedCount = 0;

    // Posted before it is counted, so a count seen by WaitForMore is already in the queue.
    void Hand(std::shared_ptr<Shared> self, std::optional<std::string> line) {
        MainThreadQueue::Instance().Post([self = std::move(self), line = std::move(line)]() mutable {
            ++self->delivered;
            if (line) self->arrived.push_back(std::move(*line));
            else self->ended = true;
        });
        std::lock_guard lock(mutex);
        ++postedCount;
        posted.notify_all();
    }
};

StandardInputLines::StandardInputLines(int descriptor)
    : shared_(std::make_shared<Shared>()),
      reader_([descriptor, shared = shared_](std::stop_token stop) { Read(stop, descriptor, shared); }) {}

StandardInputLines::~StandardInputLines() = default;

void StandardInputLines::Read(const std::stop_token& stop, int descriptor, const std::shared_ptr<Shared>& shared) {
    constexpr int kPollMilliseconds = 100;  // how soon a stop request is seen
    std::string pending;
    char buffer[4096];
    while (!stop.stop_requested()) {
        pollfd waiting{descriptor, POLLIN, 0};
        const int ready = poll(&waiting, 1, kPollMilliseconds);
        if (ready == 0 || (ready < 0 && errno == EINTR)) continue;
        if (ready < 0) break;
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos || pending.size() >= kLongestLine;) {
            const std::size_t length = end == std::string::npos ? kLongestLine : end;
            std::string line = pending.substr(0, length);
            pending.erase(0, end == std::string::npos ? length : length + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            shared->Hand(shared, std::move(line));
        }
    }
    if (!pending.empty()) shared->Hand(shared, std::move(pending));  // a last line without its line break
    shared->Hand(shared, std::nullopt);
}

std::optional<std::string> StandardInputLines::Take() {
    if (shared_->arrived.empty()) return std::nullopt;
    std::string line = std::move(shared_->arrived.front());
    shared_->arrived.pop_front();
    return line;
}

bool StandardInputLines::exhausted() const { return shared_->ended && shared_->arrived.empty(); }

void StandardInputLines::WaitForMore() {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    shared.posted.wait(lock, [&] {
        return shared.postedCount > shared.delivered || !shared.arrived.empty() || shared.ended;
    });
}

}  // namespace wt
