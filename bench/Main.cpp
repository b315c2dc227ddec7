/*
 * Runs the registered benchmarks, then the summaries whose names contain the text given with
 * --summary=, or all of them without it.
 */
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Summary.h"

namespace bench {
namespace {
std::vector<std::pair<const char*, Summary>>& Summaries() {
    // Built on first use, so AddSummary also works during static initialisation, before main.
    static std::vector<std::pair<const char*, Summary>> summaries;
    return summaries;
}
}  // namespace

// The returned value lets a global variable's initialiser do the registering.
bool AddSummary(const char* name, Summary summary) {
    Summaries().emplace_back(name, summary);
    return true;
}

}  // namespace bench

int main(int argc, char** argv) {
    // Our own flag goes before Google Benchmark sees the rest.
    std::string only;
    int kept = 0;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--summary=", 10) == 0) {
            only = argv[i] + 10;
            continue;
        }
        // Closes the gaps in place: with the flag at index 1, argument 2 moves to 1.
        argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const auto& [name, summary] : bench::Summaries())
        if (std::string(name).find(only) != std::string::npos) summary();
    return 0;
}
