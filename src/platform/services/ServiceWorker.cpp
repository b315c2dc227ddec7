#include "platform/services/ServiceWorker.h"

#include <atomic>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace wt {
namespace {

class Workers {
public:
    static Workers& Instance() {
        // The queue that work posts to must outlive the threads joined here.
        MainThreadQueue::Instance();
        static Workers workers;
        return workers;
    }

    // At exit a worker may still be answering and starting more work: the list
    // is taken under the lock, and what starts after this is dropped.
    ~Workers() {
        std::list<Worker> stopping;
        {
            std::lock_guard lock(mutex_);
            exiting_ = true;
            stopping.swap(workers_);
        }
        for (Worker& worker : stopping) worker.thread.request_stop();
        wake_.notify_all();
    }  // `stopping` joins its threads here, unlocked: they take the lock to finish

    void Run(std::chrono::milliseconds delay, std::function<void()> work) {
        std::lock_guard lock(mutex_);
        if (exiting_) return;
        workers_.remove_if([](const Worker& worker) { return worker.done->load(); });
        ++inFlight_;
        auto done = std::make_shared<std::atomic<bool>>(false);
        workers_.push_back(Worker{done, std::jthread([this, delay, work = std::move(work), done](std::stop_token stop) {
                                      Perform(stop, delay, work);
                                      done->store(true);
                                  })});
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return inFlight_ == 0; });
    }

private:
    struct Worker {
        std::shared_ptr<std::atomic<bool>> done;
        std::jthread thread;
    };

    void Perform(std::stop_token stop, std::chrono::milliseconds delay, const std::function<void()>& work) {
        bool stopped = false;
        {
            std::unique_lock lock(mutex_);
            stopped = wake_.wait_for(lock, stop, delay, [] { return false; }) || stop.stop_requested();
        }
        if (!stopped) work();
        std::lock_guard lock(mutex_);
        --inFlight_;
        idle_.notify_all();
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable idle_;
    int inFlight_ = 0;
    bool exiting_ = false;
    std::list<Worker> workers_;  // declared last: its threads are joined before the rest goes
};

}  // namespace

void ServiceWorker::Run(std::chrono::milliseconds delay, std::function<void()> work) {
    Workers::Instance().Run(delay, std::move(work));
}

void ServiceWorker::RunOnFrameLoop(std::chrono::milliseconds delay, std::function<void()> work) {
    // Without a delay no thread is needed, and answers keep the order of their calls.
    if (delay.count() <= 0) return MainThreadQueue::Instance().Post(std::move(work));
    Run(delay, [work = std::move(work)]() mutable { MainThreadQueue::Instance().Post(std::move(work)); });
}

void ServiceWorker::WaitIdle() { Workers::Instance().WaitIdle(); }

}  // namespace wt
