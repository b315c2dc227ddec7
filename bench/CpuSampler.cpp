/*
 * Splits CPU time by owner from periodic samples of the running thread. Start lists the executable
 * segments of the loaded modules, clears the counts and arms a timer; each SIGPROF then runs
 * OnSample, which looks up the interrupted address and adds one to its owner's count. Stop turns
 * the counts into seconds. The table and counts are globals because a signal handler receives no
 * sampler object, so two samplers would overwrite each other's data.
 */
#include "CpuSampler.h"

#include <link.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

#include <atomic>
#include <cstring>

namespace bench {
namespace {

// The values index gCounts, so its size must follow the number of owners.
enum Owner : std::uint8_t { kOurs, kDriver, kRuntime };

struct Module {
    std::uintptr_t begin, end;
    Owner owner;
};

constexpr int kMaxModules = 512;
Module gModules[kMaxModules];
int gModuleCount = 0;
std::atomic<std::uint64_t> gCounts[3];

Owner OwnerOfFile(const char* path) {
    if (!path || !*path) return kOurs;  // the main executable has no name here
    // Leading slashes tie the match to the start of a file name: "/usr/lib/libc.so.6" is runtime,
    // "/usr/lib/libGL.so.1" is not. The vdso is no file on disk and its name has no slash.
    for (const char* runtime : {"/libc.so", "/libstdc++", "/libm.so", "/libgcc_s", "/ld-linux", "linux-vdso"})
        if (std::strstr(path, runtime)) return kRuntime;
    return kDriver;  // every other library in this process is GL, windowing or their helpers
}

int AddModule(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum && gModuleCount < kMaxModules; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        // Only executable segments can hold an interrupted address; a module with several gets an
        // entry for each.
        if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
        const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
        gModules[gModuleCount++] = {begin, begin + segment.p_memsz, OwnerOfFile(info->dlpi_name)};
    }
    // Zero tells dl_iterate_phdr to go on to the next module.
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
    const std::uintptr_t pc = InterruptedAddress(context);
    for (int i = 0; i < gModuleCount; ++i)
        if (pc >= gModules[i].begin && pc < gModules[i].end) {
            owner = gModules[i].owner;
            break;
        }
    gCounts[owner].fetch_add(1, std::memory_order_relaxed);
}

double CpuSeconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void CpuSampler::Start() {
    gModuleCount = 0;
    // The table must be complete before the timer is armed, since the handler reads it without a
    // lock.
    dl_iterate_phdr(AddModule, nullptr);
    for (auto& count : gCounts) count = 0;
    struct sigaction action {};
    action.sa_sigaction = OnSample;
    // SA_SIGINFO passes the handler the context it reads the address from; SA_RESTART resumes many
    // interrupted system calls instead of failing them with EINTR.
    action.sa_flags = SA_SIGINFO | SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(SIGPROF, &action, nullptr);
    // A timer on this thread's CPU clock, signalling this thread only.
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGPROF;
    // The timer is bound to the calling thread, so Start and Stop both belong on the thread being
    // measured.
    event._sigev_un._tid = static_cast<pid_t>(syscall(SYS_gettid));
    timer_t timer{};
    timer_create(CLOCK_THREAD_CPUTIME_ID, &event, &timer);
    timer_ = timer;
    // The first pair is the period, the second the delay to the first signal; a zero delay would
    // leave the timer disarmed.
    const itimerspec every{{0, 1'000'000}, {0, 1'000'000}};
    timer_settime(timer, 0, &every, nullptr);
    // The process clock is read first here and last in Stop, so the thread's interval lies inside
    // the process's and the difference leaves out no thread time.
    processStart_ = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    threadStart_ = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
}

CpuSampler::Split CpuSampler::Stop() {
    const double thread = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - threadStart_;
    const double process = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart_;
    timer_delete(static_cast<timer_t>(timer_));
    // A SIGPROF still pending after the timer is gone is ignored; the default action would end the
    // process.
    signal(SIGPROF, SIG_IGN);
    const double ours = static_cast<double>(gCounts[kOurs].load());
    const double driver = static_cast<double>(gCounts[kDriver].load());
    const double runtime = static_cast<double>(gCounts[kRuntime].load());
    const double samples = ours + driver + runtime;
    // With no samples there is nothing to divide by, and the whole process time goes to the
    // driver.
    if (samples == 0.0) return {0.0, process, 0.0};
    const double perSample = thread / samples;
    // With 0.9 s of thread time, 1.5 s of process time and 900 samples, each sample is worth 1 ms.
    // Counts of 450 ours, 300 driver and 150 runtime give 0.45 s, 0.3 + 0.6 = 0.9 s and 0.15 s,
    // which add up to 1.5 s.
    return {ours * perSample, driver * perSample + (process - thread), runtime * perSample};
}

}  // namespace bench
