// libFuzzer target: any arguments to `washtown prefs` (NUL-separated) must
// end in a value, a usage line or an error, never a crash; the store stays
// in a scratch folder whatever the arguments name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzFiles.h"
#include "app/Subcommand.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = [] {
        wt::Log::SetEcho(false);
        // The command prints what it reads; the fuzzer's own output goes to stderr.
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
        return washtown::fuzz::ScratchFolder("prefs").string();
    }();
    std::vector<std::string> arguments;
    for (std::string& piece : washtown::fuzz::Pieces(data, size, 8)) {
        // No argument may point the store elsewhere.
        if (!arguments.empty() && arguments.back() == "--data-dir") piece = folder;
        arguments.push_back(std::move(piece));
    }
    arguments.insert(arguments.end(), {"--data-dir", folder});
    washtown::FindSubcommand("prefs")->run(arguments);
    return 0;
}
