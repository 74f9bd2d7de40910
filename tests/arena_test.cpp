/*
 * Checks generator::Arena only through its constructor, allocate and owns. Blocks come out aligned
 * to kAlignment and do not overlap. They lie in one region that starts on a huge-page boundary and
 * spans whole huge pages. A request that does not fit returns nullptr and uses no room. owns
 * answers by address range. Concurrent allocate calls never return the same block. Each test
 * builds its own arena, so no state passes between tests.
 */
#include "arena.hpp"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

using generator::Arena;

// Turns a pointer into an integer, so alignment can be tested with % and block ends compared with
// ordinary arithmetic.
std::uintptr_t address(const void* p) { return reinterpret_cast<std::uintptr_t>(p); }

TEST(Arena, GivesAlignedDisjointWritableBlocksInsideItsRegion) {
    Arena arena(Arena::kHugePageSize);
    // The sizes include two zero-byte requests and values on both sides of 16, so zero sizes and
    // rounding near the alignment edge are both covered.
    const std::vector<std::size_t> sizes = {1, 0, 15, 16, 17, 100, 0, 4096, 3};
    std::vector<std::pair<char*, std::size_t>> blocks;
    for (std::size_t n : sizes) {
        auto* p = static_cast<char*>(arena.allocate(n));
        ASSERT_NE(p, nullptr) << n;
        EXPECT_EQ(address(p) % Arena::kAlignment, 0u) << n;
        EXPECT_TRUE(arena.owns(p));
        // For n == 0, p + n - 1 would point before the block, so the last-byte check is skipped.
        if (n > 0) {
            EXPECT_TRUE(arena.owns(p + n - 1));
        }
        // The fill proves each block is writable. With n == 0 it writes nothing.
        std::memset(p, 0xAB, n);
        // A zero-byte block is recorded as one byte. Two zero-size blocks sharing an address would
        // then still be reported as an overlap.
        blocks.emplace_back(p, std::max<std::size_t>(n, 1));
    }
    // Pairs sort by pointer first, so blocks end up in address order and each one only needs
    // checking against its neighbour.
    std::sort(blocks.begin(), blocks.end());
    for (std::size_t i = 1; i < blocks.size(); ++i)
        EXPECT_LE(address(blocks[i - 1].first) + blocks[i - 1].second, address(blocks[i].first))
            << "blocks " << i - 1 << " and " << i << " overlap";
}

TEST(Arena, RegionStartsAtAHugePageBoundaryAndIsRoundedToWholeHugePages) {
    // Asks for one byte, yet the bounds checked below show one whole huge page is owned. The first
    // block sits at the region's start, since first - 1 is not owned.
    Arena arena(1);
    auto* first = static_cast<char*>(arena.allocate(1));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(address(first) % Arena::kHugePageSize, 0u);
    EXPECT_TRUE(arena.owns(first + Arena::kHugePageSize - 1));
    EXPECT_FALSE(arena.owns(first + Arena::kHugePageSize));
    EXPECT_FALSE(arena.owns(first - 1));
}

TEST(Arena, RefusesWhatDoesNotFitAndServesWhatStillFits) {
    Arena arena(Arena::kHugePageSize);
    const std::size_t half = Arena::kHugePageSize / 2;
    // Both oversize requests are refused. SIZE_MAX must not wrap round into a small request.
    EXPECT_EQ(arena.allocate(Arena::kHugePageSize + 1), nullptr);
    EXPECT_EQ(arena.allocate(SIZE_MAX), nullptr);
    // Worked trace: half is taken, and the half + 1 request is refused. The next two requests,
    // half - 16 and 16, then fill the region exactly (half + half - 16 + 16 = kHugePageSize). With
    // nothing left, even requests for 0 and 1 bytes fail.
    EXPECT_NE(arena.allocate(half), nullptr);
    EXPECT_EQ(arena.allocate(half + 1), nullptr) << "a refused request takes no room";
    EXPECT_NE(arena.allocate(half - 16), nullptr);
    EXPECT_NE(arena.allocate(16), nullptr);
    EXPECT_EQ(arena.allocate(0), nullptr) << "a zero-byte block also needs room";
    EXPECT_EQ(arena.allocate(1), nullptr);
}

TEST(Arena, OwnsNothingOutsideItsRegion) {
    Arena arena(Arena::kHugePageSize);
    // Heap memory and a stack variable lie outside the mapped region, so owns must reject both.
    void* outside = std::malloc(16);
    int on_the_stack = 0;
    EXPECT_FALSE(arena.owns(outside));
    EXPECT_FALSE(arena.owns(&on_the_stack));
    EXPECT_FALSE(arena.owns(nullptr));
    std::free(outside);
}

TEST(Arena, AnArenaThatCouldNotBeMappedGivesNothingAndOwnsNothing) {
    // A zero-size arena is the unmapped case the test name refers to. Allocation fails, and
    // owns(nullptr) is still false.
    Arena arena(0);
    EXPECT_EQ(arena.allocate(1), nullptr);
    EXPECT_FALSE(arena.owns(nullptr));
}

TEST(Arena, ThreadsNeverGetTheSameBlock) {
    Arena arena(Arena::kHugePageSize);
    constexpr int kThreads = 4;
    constexpr int kEach = 2000;
    std::vector<std::vector<void*>> got(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&arena, &mine = got[t]] {
            for (int i = 0; i < kEach; ++i) mine.push_back(arena.allocate(24));
        });
    for (auto& thread : threads) thread.join();
    std::set<void*> distinct;
    for (const auto& mine : got)
        for (void* p : mine) {
            // Null is checked first, so failed allocations cannot pass as distinct addresses.
            ASSERT_NE(p, nullptr);
            distinct.insert(p);
        }
    // The set reaches 4 × 2000 = 8000 entries only if no address was handed out twice.
    EXPECT_EQ(distinct.size(), std::size_t{kThreads} * kEach);
}

}  // namespace
