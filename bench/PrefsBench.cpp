#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/engine/Log.h"
#include "platform/prefs/PrefsStore.h"

namespace {

// One durable write to a prefs file: a WAL commit with a full sync, on the
// disk that holds the temporary folder.
void PrefsDurableWrite(benchmark::State& state) {
    wt::Log::SetEcho(false);
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("washtown-prefs-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(directory);
    std::filesystem::create_directories(directory);
    {
        auto store = wt::PrefsStore::OpenFile(directory / "prefs.sqlite");
        if (!store) {
            state.SkipWithError("could not open a prefs file");
            return;
        }
        int coins = 0;
        for (auto _ : state) benchmark::DoNotOptimize(store->Write("Coin", ++coins));
    }
    std::filesystem::remove_all(directory);
}
BENCHMARK(PrefsDurableWrite)->Unit(benchmark::kMicrosecond);

}  // namespace
