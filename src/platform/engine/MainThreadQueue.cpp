/*
 * Collects callbacks under a mutex and runs them later on whichever thread calls Drain.
 */
#include "platform/engine/MainThreadQueue.h"

namespace wt {

MainThreadQueue& MainThreadQueue::Instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(pending_);
    }
    // Runs without the lock, so an item may itself call Post; that work waits for the next Drain.
    for (auto& item : work) item();
}

void MainThreadQueue::Clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace wt
