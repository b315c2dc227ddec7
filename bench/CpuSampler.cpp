#include "CpuSampler.h"

#include <link.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace bench {
namespace {

enum Owner : std::uint8_t { kOurs, kDriver, kRuntime };

struct Module {
    std::uintptr_t begin, end;
    Owner owner;
};

constexpr int kMaxModules = 512;
Module gModules[kMaxModules];
int gModuleCount = 0;
long gSamplingThread = 0;
std::atomic<std::uint64_t> gCounts[3];

Owner OwnerOfFile(const char* path) {
    if (!path || !*path) return kOurs;  // the main executable has no name here
    for (const char* runtime : {"/libc.so", "/libstdc++", "/libm.so", "/libgcc_s", "/ld-linux", "linux-vdso"})
        if (std::strstr(path, runtime)) return kRuntime;
    return kDriver;  // every other library in this process is GL, windowing or their helpers
}

int AddModule(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum && gModuleCount < kMaxModules; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        gModules[gModuleCount++] = {begin, begin + segment.p_memsz, OwnerOfFile(info->dlpi_name)};
    }
    return 0;
}

std::uintptr_t InterruptedAddress(void* context) {
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return static_cast<std::uintptr_t>(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}

// Runs in a signal handler: reads only the table made before the timer started.
void OnSample(int, siginfo_t*, void* context) {
    Owner owner = kDriver;  // code outside every file: the driver's compiled shaders
    if (syscall(SYS_gettid) == gSamplingThread) {
        const std::uintptr_t pc = InterruptedAddress(context);
        for (int i = 0; i < gModuleCount; ++i)
            if (pc >= gModules[i].begin && pc < gModules[i].end) {
                owner = gModules[i].owner;
                break;
            }
    }
    gCounts[owner].fetch_add(1, std::memory_order_relaxed);
}

void SetTimer(long microseconds) {
    itimerval timer{};
    timer.it_interval.tv_usec = microseconds;
    timer.it_value.tv_usec = microseconds;
    setitimer(ITIMER_PROF, &timer, nullptr);
}

}  // namespace

void CpuSampler::Start() {
    gModuleCount = 0;
    dl_iterate_phdr(AddModule, nullptr);
    gSamplingThread = syscall(SYS_gettid);
    for (auto& count : gCounts) count = 0;
    struct sigaction action {};
    action.sa_sigaction = OnSample;
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    SetTimer(1000);
}

CpuSampler::Split CpuSampler::Stop() {
    SetTimer(0);
    signal(SIGPROF, SIG_IGN);
    return {gCounts[kOurs].load(), gCounts[kDriver].load(), gCounts[kRuntime].load()};
}

}  // namespace bench
