#include "platform/engine/LargeBufferAllocator.h"

#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace wt {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

void* AllocateLargeBlock(std::size_t bytes) {
    if (bytes < kHugePage) return ::operator new(bytes);
    void* block = nullptr;
    if (posix_memalign(&block, kHugePage, bytes) != 0) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    // Before the first touch, so the pages are huge from the start. Only a
    // hint: where the system has no huge pages the block stays as it is.
    madvise(block, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
#endif
    return block;
}

void FreeLargeBlock(void* block, std::size_t bytes) {
    if (bytes < kHugePage) {
        ::operator delete(block);
        return;
    }
    std::free(block);
}

}  // namespace wt
