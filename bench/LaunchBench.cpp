// Launches of the game executable as a player's: cold start to the first frame
// that takes input (a first launch's consent question), and the peak memory
// of headless bot runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ChildRun.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLaunches = 5;

// Seconds from the launch to the answer that the consent question is up, or a negative number when it never came.
double SecondsToTheConsentQuestion(bool windowed) {
    const std::string data = bench::FreshFolder("cold-start");
    std::vector<std::string> arguments{WASHTOWN_EXECUTABLE, "--automation", "-", "--data-dir", data};
    if (!windowed) arguments.insert(arguments.begin() + 1, "--headless");
    std::vector<std::string> environment;
    if (windowed && !wt::HasDisplay()) environment.push_back("SDL_VIDEODRIVER=offscreen");
    const Clock::time_point start = Clock::now();
    bench::ChildRun child(arguments, environment);
    child.Write("wait until \"Canvas/Consent\" is active within 3600 frames\n");
    std::string answer;  // standard output holds answers only: the first line is this one's
    const bool answered = child.ReadLine(answer) && answer.rfind("ok 1:", 0) == 0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    child.CloseInput();
    return answered ? seconds : -1.0;
}

void ColdStartToTheFirstInteractiveFrame(benchmark::State& state) {
    for (auto _ : state) {
        std::printf("cold start of washtown to the first interactive frame (a first launch's consent question drawn), "
                    "%d launches each\n", kLaunches);
        for (const bool windowed : {true, false}) {
            std::vector<double> launches;
            for (int i = 0; i < kLaunches; ++i) launches.push_back(SecondsToTheConsentQuestion(windowed));
            std::sort(launches.begin(), launches.end());
            if (launches.front() < 0.0) {
                std::printf("  %-34s the consent question never came\n", windowed ? "window" : "headless");
                continue;
            }
            const double median = launches[kLaunches / 2] * 1e3;
            std::printf("  %-34s median %6.0f ms, fastest %6.0f ms, slowest %6.0f ms%s\n",
                        windowed ? (wt::HasDisplay() ? "window (display)" : "window (offscreen EGL driver)") : "headless",
                        median, launches.front() * 1e3, launches.back() * 1e3, windowed ? "   (goal <= 1000 ms)" : "");
            state.counters[windowed ? "window ms" : "headless ms"] = median;
        }
    }
}
BENCHMARK(ColdStartToTheFirstInteractiveFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

// Headless bot runs from a fresh data directory. With no scene the
// whole-game bot plays whatever it has learnt, so this picks up each step it
// gains; the town's jobs are measured beside it.
void PeakMemoryOfBotRuns(benchmark::State& state) {
    const struct {
        const char* name;
        std::vector<std::string> flags;
    } runs[] = {{"whole game (--autoplay)", {}},
                {"town jobs (--autoplay --scene \"GamePlay Theme 1\")", {"--scene", "GamePlay Theme 1"}}};
    for (auto _ : state) {
        std::printf("peak memory of headless bot runs from a fresh data directory (goal <= 250 MB for the whole game)\n");
        for (const auto& run : runs) {
            std::vector<std::string> arguments{WASHTOWN_EXECUTABLE, "--headless", "--autoplay", "--data-dir",
                                               bench::FreshFolder("bot-run")};
            arguments.insert(arguments.end(), run.flags.begin(), run.flags.end());
            const Clock::time_point start = Clock::now();
            bench::ChildRun child(arguments);
            child.CloseInput();
            std::vector<std::string> summary;
            for (std::string line; child.ReadLine(line);)
                if (line.rfind("autoplay:", 0) == 0) summary.push_back(line);
            long long peak = 0;
            const int status = child.Wait(peak);
            const double megabytes = static_cast<double>(peak) / (1024.0 * 1024.0);
            std::printf("  %-52s peak %4.0f MB, exit %d after %.1f s\n", run.name, megabytes, status,
                        std::chrono::duration<double>(Clock::now() - start).count());
            for (const std::string& line : summary) std::printf("    %s\n", line.c_str());
            state.counters[std::string(run.name) + " MB"] = megabytes;
        }
    }
}
BENCHMARK(PeakMemoryOfBotRuns)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
