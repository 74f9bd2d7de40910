// A bump allocator over one region of memory, for a run that builds one
// large tree of small blocks, writes it out and ends.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace generator {

class Arena {
public:
    // The region is mapped at a 2 MiB boundary, its size rounded up to whole
    // 2 MiB, and the system is asked to back it with huge pages: the first
    // touch of each 2 MiB then costs one page fault instead of 512.
    static constexpr std::size_t kHugePageSize = std::size_t{2} << 20;
    // Every block starts at a multiple of this, as operator new requires.
    static constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

    explicit Arena(std::size_t size) noexcept;
    ~Arena();
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    // A block of at least n bytes (a block of its own also for n == 0), or
    // nullptr when the region has no room left for it or could not be
    // mapped. Blocks are never given back: the region goes as a whole.
    // Safe to call from several threads.
    void* allocate(std::size_t n) noexcept;

    // Whether p points into the region.
    bool owns(const void* p) const noexcept {
        const auto at = reinterpret_cast<std::uintptr_t>(p);
        const auto begin = reinterpret_cast<std::uintptr_t>(begin_);
        return at >= begin && at - begin < size_;
    }

private:
    char* begin_ = nullptr;
    std::size_t size_ = 0;
    std::atomic<std::size_t> used_{0};
};

}  // namespace generator
