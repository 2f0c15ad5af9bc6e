#include "platform/core/HeapWarmth.h"

#include <algorithm>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace Engine {

void HeapWarmth::Warm(std::size_t bytes) {
    constexpr std::size_t Page = 4096;
    constexpr std::size_t MostBlocks = MostBytes / BlockBytes;
    const std::size_t count = std::min(MostBlocks, (bytes + BlockBytes - 1) / BlockBytes);
    if (count == 0) return;
#if defined(__GLIBC__)
    // Freed room at the top of the heap is given back beyond this pad: the
    // warmed pages would otherwise go with it.
    static std::size_t kept = 0;
    if (count * BlockBytes > kept) {
        kept = count * BlockBytes;
        mallopt(M_TOP_PAD, static_cast<int>(kept));
    }
#endif
    // The blocks link themselves: no list to allocate.
    void* newest = nullptr;
    for (std::size_t made = 0; made < count; ++made) {
        void* block = std::malloc(BlockBytes);
        if (block == nullptr) break;
        // Volatile: writes to memory freed right after are otherwise dropped.
        auto* written = static_cast<volatile char*>(block);
        for (std::size_t at = Page; at < BlockBytes; at += Page) written[at] = 0;
        *static_cast<void* volatile*>(block) = newest;
        newest = block;
    }
    // Newest first, so each joins the free room it was carved from.
    while (newest != nullptr) {
        void* older = *static_cast<void* volatile*>(newest);
        std::free(newest);
        newest = older;
    }
}

}  // namespace Engine
