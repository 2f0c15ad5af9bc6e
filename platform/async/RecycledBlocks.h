#pragma once

#include <cstddef>

namespace Engine::detail {

// Keeps freed memory blocks of the frame loop's short-lived things (routine
// and task frames, routine states) for the next of about the same size, so
// starting a routine in a steady state allocates nothing. Sizes are rounded
// up to 64 bytes; past Largest a block goes to the heap directly, and each
// size keeps at most KeptPerSize spare blocks. Each thread keeps its own.
// Under AddressSanitizer blocks go straight to the heap, so a use after free
// is still caught there.
class RecycledBlocks {
public:
    static constexpr std::size_t Granule = 64;
    static constexpr std::size_t Largest = 4096;
    static constexpr std::size_t KeptPerSize = 1024;
    static const bool Recycles;

    static void* Take(std::size_t size);
    static void Give(void* block, std::size_t size) noexcept;
    // Spare blocks of the size class `size` falls in (0 past Largest).
    static std::size_t Spare(std::size_t size) noexcept;
};

// An allocator over RecycledBlocks (for std::allocate_shared).
template <typename T>
struct RecycledAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    using value_type = T;

    RecycledAllocator() noexcept = default;
    template <typename U>
    RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(RecycledBlocks::Take(n * sizeof(T))); }
    void deallocate(T* block, std::size_t n) noexcept { RecycledBlocks::Give(block, n * sizeof(T)); }

    template <typename U>
    bool operator==(const RecycledAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace Engine::detail
