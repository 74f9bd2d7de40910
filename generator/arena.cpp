/*
 * Implements the arena: the constructor maps an oversized anonymous region and trims it to a
 * huge-page-aligned span, allocate hands out aligned blocks by advancing one shared atomic offset,
 * and the destructor unmaps the span. A constructor that returns early leaves begin_ null and
 * size_ zero, so every later allocate returns nullptr.
 */
#include "arena.hpp"

#include <cstdint>

#include <sys/mman.h>

namespace generator {

Arena::Arena(std::size_t size) noexcept {
    // The cap at half of SIZE_MAX keeps the rounding and the extra huge page from overflowing.
    if (size == 0 || size > SIZE_MAX / 2) return;
    const std::size_t rounded = (size + kHugePageSize - 1) / kHugePageSize * kHugePageSize;
    // Map one huge page more than needed and keep the aligned part.
    const std::size_t mapped = rounded + kHugePageSize;
    void* m = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return;
    const auto start = reinterpret_cast<std::uintptr_t>(m);
    // Rounds up to the next 2 MiB boundary; for example, a start of 0x7f0000100000 becomes
    // 0x7f0000200000.
    const std::uintptr_t aligned = (start + kHugePageSize - 1) & ~std::uintptr_t{kHugePageSize - 1};
    // Unmapping the head before aligned and the tail after aligned plus rounded leaves exactly
    // rounded bytes mapped.
    if (aligned > start) munmap(m, aligned - start);
    const std::uintptr_t tail = aligned + rounded;
    if (start + mapped > tail) munmap(reinterpret_cast<void*>(tail), start + mapped - tail);

    begin_ = reinterpret_cast<char*>(aligned);
    size_ = rounded;
    // Only advice: without huge pages the region works the same, page by page.
    madvise(begin_, size_, MADV_HUGEPAGE);
}

Arena::~Arena() {
    if (begin_ != nullptr) munmap(begin_, size_);
}

void* Arena::allocate(std::size_t n) noexcept {
    // Rejecting n above size_ first keeps the rounding below from wrapping around.
    if (n > size_) return nullptr;
    // With 16-byte alignment, n = 20 takes 32 bytes and n = 0 takes 16.
    const std::size_t block = n == 0 ? kAlignment : (n + kAlignment - 1) & ~(kAlignment - 1);
    std::size_t used = used_.load(std::memory_order_relaxed);
    // On failure, compare_exchange_weak reloads used, so the room check reruns against the current
    // offset; only the offset itself is shared between threads.
    do {
        if (size_ - used < block) return nullptr;
    } while (!used_.compare_exchange_weak(used, used + block, std::memory_order_relaxed));
    return begin_ + used;
}

}  // namespace generator
