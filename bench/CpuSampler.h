#pragma once

namespace bench {

// Where the process spent its CPU time between Start and Stop, in seconds.
// The sampling thread is interrupted about every millisecond of its own CPU
// time and the interrupted address says whose code ran: the game's
// executable, the C and C++ libraries (called by either side), or GL, EGL,
// X, SDL and the driver's compiled shaders (code outside every file). The
// other threads' CPU time is the driver's: llvmpipe rasterises on its own
// threads, which block signals, so they are timed by clock, not sampled.
// One sampler at a time; modules are read at Start, so the driver must be
// loaded by then.
class CpuSampler {
public:
    struct Split {
        double ours = 0.0;
        double driver = 0.0;
        double runtime = 0.0;
        double total() const { return ours + driver + runtime; }
    };

    void Start();
    Split Stop();

private:
    double processStart_ = 0.0;
    double threadStart_ = 0.0;
    void* timer_ = nullptr;
};

}  // namespace bench
