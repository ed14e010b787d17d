#pragma once
/// CountingNew: the program's operator new replaced by one that counts, for the tests and
/// benchmarks that say how often a frame allocates. Include it in exactly one source file of a
/// program; never under the address sanitizer, whose own allocator these would break.

#include <atomic>
#include <cstdlib>
#include <new>

namespace drive {
/// Every allocation of the program so far.
inline std::atomic<long> allocations{0};
/// Called on each allocation while set, e.g. to stop a debugger there.
inline void (*onAllocation)() = nullptr;
} // namespace drive

void* operator new(std::size_t size) {
    drive::allocations.fetch_add(1, std::memory_order_relaxed);
    if (auto hook = drive::onAllocation) hook();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
