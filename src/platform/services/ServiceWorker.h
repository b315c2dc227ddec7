#pragma once
#include <chrono>
#include <functional>

namespace wt {

// The threads of the service stand-ins. Their work hands results back to the
// frame loop through MainThreadQueue; nothing else may run off the frame loop.
namespace ServiceWorker {
// Runs `work` on a thread of its own once `delay` of real time has passed.
// Work still waiting when the process exits is dropped.
void Run(std::chrono::milliseconds delay, std::function<void()> work);
// Runs `work` on the frame loop, through MainThreadQueue, once `delay` of real
// time has passed: the way the stand-ins that answer on the frame loop answer.
void RunOnFrameLoop(std::chrono::milliseconds delay, std::function<void()> work);
// Blocks until every work started so far has run. A headless run calls it
// before each frame, so a service's answer lands on the same frame every run.
void WaitIdle();
}  // namespace ServiceWorker

}  // namespace wt
