// libFuzzer target: any services.json must give settings within their ranges
// or be reported, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFiles.h"
#include "platform/engine/DataDirectory.h"
#include "platform/engine/Log.h"
#include "platform/services/ServiceSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    [[maybe_unused]] static const bool initialised = [] {
        wt::Log::SetEcho(false);
        wt::SetDataDirectory(washtown::fuzz::ScratchFolder("services"));
        return true;
    }();
    washtown::fuzz::WriteFile(wt::ServiceSettingsPath(), std::string(reinterpret_cast<const char*>(data), size));
    const wt::AnalyticsServiceSettings settings = wt::LoadAnalyticsServiceSettings();
    if (settings.checkDelay < std::chrono::milliseconds(0) || settings.checkDelay > std::chrono::minutes(1)) __builtin_trap();
    return 0;
}
