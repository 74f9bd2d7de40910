// The generator's heap. A run allocates a few thousand small blocks (the
// document tree, then its text), most of which live until the end, so every
// C++ allocation is served from one arena that is never given back piece by
// piece. What costs in such a short run is not the allocator's work but the
// first touch of each page of memory; the arena is backed by huge pages
// where the system allows, and the C library's heap takes over only if it
// fills up.
#include <cstdlib>
#include <new>

#include "arena.hpp"

namespace {

// Room for the whole run with margin: about 1.1 MiB of tree and builders'
// temporaries, and the text's 512 KiB.
constexpr std::size_t kArenaSize = generator::Arena::kHugePageSize;

generator::Arena& arena() {
    // Built on first use and never destroyed: static destructors still
    // delete blocks at the very end of the process.
    alignas(generator::Arena) static unsigned char storage[sizeof(generator::Arena)];
    static generator::Arena* const instance = ::new (storage) generator::Arena(kArenaSize);
    return *instance;
}

}  // namespace

void* operator new(std::size_t n) {
    if (void* p = arena().allocate(n)) return p;
    for (;;) {
        if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
        std::new_handler handler = std::get_new_handler();
        if (handler == nullptr) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* p) noexcept {
    if (!arena().owns(p)) std::free(p);
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
