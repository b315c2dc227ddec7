#pragma once
// Figures printed after the benchmarks, each beside its yardstick measured in
// the same run, so a regression shows at a glance on whatever machine runs it.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

using Summary = void (*)();

// Registers a summary under a name; `--summary=TEXT` runs only those whose name contains TEXT.
bool AddSummary(const char* name, Summary summary);

// The median over `batches` batches of the seconds one call takes, `perBatch` calls a batch.
template <class F>
double MedianSeconds(F&& call, int perBatch, int batches = 9) {
    std::vector<double> seconds;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < perBatch; ++i) call(i);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count() / perBatch);
    }
    std::nth_element(seconds.begin(), seconds.begin() + batches / 2, seconds.end());
    return seconds[static_cast<std::size_t>(batches / 2)];
}

}  // namespace bench

#define WT_BENCH_SUMMARY(function) [[maybe_unused]] static const bool function##Registered = bench::AddSummary(#function, function)
