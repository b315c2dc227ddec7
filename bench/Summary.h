#pragma once
// Figures printed after the benchmarks, each beside its yardstick measured in
// the same run, so a regression shows at a glance on whatever machine runs it.
#include <algorithm>
#include <ctime>
#include <vector>

namespace bench {

// Seconds of processor time this thread has used: on a machine shared with
// other work, time spent waiting for a core does not count.
inline double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

using Summary = void (*)();

// Registers a summary under a name; `--summary=TEXT` runs only those whose name contains TEXT.
bool AddSummary(const char* name, Summary summary);

// The median over `batches` batches of the processor seconds one call takes, `perBatch` calls a batch.
template <class F>
double MedianSeconds(F&& call, int perBatch, int batches = 9) {
    std::vector<double> seconds;
    for (int batch = 0; batch < batches; ++batch) {
        const double start = CpuSeconds();
        for (int i = 0; i < perBatch; ++i) call(i);
        seconds.push_back((CpuSeconds() - start) / perBatch);
    }
    std::nth_element(seconds.begin(), seconds.begin() + batches / 2, seconds.end());
    return seconds[static_cast<std::size_t>(batches / 2)];
}

}  // namespace bench

#define WT_BENCH_SUMMARY(function) [[maybe_unused]] static const bool function##Registered = bench::AddSummary(#function, function)
