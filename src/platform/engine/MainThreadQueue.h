#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace wt {

// Work handed to the frame loop by the service stand-ins' own threads. Post
// is safe from any thread; the frame loop drains the queue once per frame.
class MainThreadQueue {
public:
    static MainThreadQueue& Instance();

    void Post(std::function<void()> work);
    // Runs what was posted before this call, in posting order.
    void Drain();
    void Clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace wt
