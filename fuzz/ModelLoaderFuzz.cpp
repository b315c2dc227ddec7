// libFuzzer target: any bytes given to the model loader must end in a model
// or an error naming the file, never in a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/assets/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto model = wt::ParseGlb("fuzz.glb", std::string(reinterpret_cast<const char*>(data), size), error);
    if (!model && error.rfind("fuzz.glb: ", 0) != 0) __builtin_trap();
    return 0;
}
