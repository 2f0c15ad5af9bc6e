#include "platform/async/RecycledBlocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_BLOCKS_TO_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_BLOCKS_TO_HEAP 1
#endif
#endif

namespace Engine::detail {

namespace {

struct FreeBlock {
    FreeBlock* next;
};

struct SizeClass {
    FreeBlock* head;
    std::size_t count;
};

constexpr std::size_t kClasses = RecycledBlocks::Largest / RecycledBlocks::Granule;

// Trivially destructible, so no order of destruction at exit matters.
constinit thread_local SizeClass gClasses[kClasses] = {};

// The class of a size up to Largest; sizes 1..64 share class 0.
std::size_t ClassOf(std::size_t size) noexcept { return size == 0 ? 0 : (size - 1) / RecycledBlocks::Granule; }

}  // namespace

#ifdef ENGINE_BLOCKS_TO_HEAP
const bool RecycledBlocks::Recycles = false;
#else
const bool RecycledBlocks::Recycles = true;
#endif

void* RecycledBlocks::Take(std::size_t size) {
    if (!Recycles || size > Largest) return ::operator new(size);
    SizeClass& sizeClass = gClasses[ClassOf(size)];
    if (FreeBlock* block = sizeClass.head) {
        sizeClass.head = block->next;
        --sizeClass.count;
        return block;
    }
    // Whole granules, so any size of the class fits the block later.
    return ::operator new((ClassOf(size) + 1) * Granule);
}

void RecycledBlocks::Give(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (!Recycles || size > Largest) {
        ::operator delete(block);
        return;
    }
    SizeClass& sizeClass = gClasses[ClassOf(size)];
    if (sizeClass.count >= KeptPerSize) {
        ::operator delete(block);
        return;
    }
    sizeClass.head = new (block) FreeBlock{sizeClass.head};
    ++sizeClass.count;
}

std::size_t RecycledBlocks::Spare(std::size_t size) noexcept {
    return size == 0 || size > Largest ? 0 : gClasses[ClassOf(size)].count;
}

}  // namespace Engine::detail
