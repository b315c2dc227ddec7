#pragma once
#include <cstdint>

namespace bench {

// Where the process spent its CPU time while sampling: a profiling timer
// interrupts whichever thread is running, about every millisecond of CPU,
// and the interrupted address says whose code it was. Threads other than the
// sampling one are the GL driver's (llvmpipe rasterises on its own threads),
// as are addresses outside every loaded file (the driver's compiled shaders).
// One sampler at a time; the modules are read at Start, so the driver must
// be loaded by then.
class CpuSampler {
public:
    struct Split {
        std::uint64_t ours = 0;     // the game's executable
        std::uint64_t driver = 0;   // GL, EGL, X, SDL and the driver's own threads and code
        std::uint64_t runtime = 0;  // the C and C++ libraries on our thread, called by either side
        std::uint64_t total() const { return ours + driver + runtime; }
    };

    void Start();
    Split Stop();
};

}  // namespace bench
