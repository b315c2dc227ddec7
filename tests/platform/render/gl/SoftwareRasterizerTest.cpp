/*
 * Checks that a graphics driver's renderer name is correctly sorted into software or hardware
 * rendering.
 */
#include <gtest/gtest.h>

#include "platform/render/gl/SoftwareRasterizer.h"

namespace {

TEST(SoftwareRasterizer, TellsCpuRasterisersFromGpusThatShareWordsWithThem) {
    struct Case {
        const char* renderer;
        bool software;
    };
    // The word LLVM alone cannot decide, as it occurs both in the llvmpipe name and in that of a
    // Radeon card. SwiftShader must be found inside a longer ANGLE name too, and an empty name
    // counts as hardware.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Google SwiftShader", true},
        {"ANGLE (Google, Vulkan 1.3.0 (SwiftShader Device (Subzero) (0x0000C0DE)), SwiftShader driver)", true},
        // Hardware drivers that name LLVM, or look like a pipe.
        {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"Mali-G78 MP14", false},
        {"Adreno (TM) 650", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(wt::IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
}

}  // namespace
