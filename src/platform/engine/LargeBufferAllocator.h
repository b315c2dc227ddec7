#pragma once
#include <cstddef>

namespace wt {

// Blocks of 2 MiB or more are aligned to 2 MiB and asked to be backed by huge
// pages: a stamp reaches a few hundred rows of a large texture, each a page
// or two apart, and with small pages it would miss the TLB on nearly every
// one. Smaller blocks come from operator new.
void* AllocateLargeBlock(std::size_t bytes);
void FreeLargeBlock(void* block, std::size_t bytes);

// For the texel buffers of textures and texel maps.
template <class T>
struct LargeBufferAllocator {
    using value_type = T;

    LargeBufferAllocator() = default;
    template <class U>
    LargeBufferAllocator(const LargeBufferAllocator<U>&) {}

    T* allocate(std::size_t n) { return static_cast<T*>(AllocateLargeBlock(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) { FreeLargeBlock(block, n * sizeof(T)); }

    friend bool operator==(const LargeBufferAllocator&, const LargeBufferAllocator&) { return true; }
};

}  // namespace wt
