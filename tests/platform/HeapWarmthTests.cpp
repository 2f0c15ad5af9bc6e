#include <sys/resource.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/HeapWarmth.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEAP_WARMTH_TESTS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HEAP_WARMTH_TESTS_SANITIZED 1
#endif

namespace HeapWarmthTestsLocal {

long ThreadFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

// Small blocks written once each, kept until the holder goes.
class Blocks {
public:
    // The list is written whole now: its own pages fault no more later.
    explicit Blocks(std::size_t count) : _blocks(count, nullptr) {}
    ~Blocks() {
        for (std::size_t i = 0; i < _taken; ++i) std::free(_blocks[i]);
    }
    Blocks(const Blocks&) = delete;
    Blocks& operator=(const Blocks&) = delete;
    void Take(std::size_t count, std::size_t size) {
        for (std::size_t i = 0; i < count; ++i) {
            void* block = std::malloc(size);
            ASSERT_NE(block, nullptr);
            ASSERT_LT(_taken, _blocks.size());
            std::memset(block, 0x5a, size);
            _blocks[_taken++] = block;
        }
    }

private:
    std::vector<void*> _blocks;
    std::size_t _taken = 0;
};

}  // namespace HeapWarmthTestsLocal

TEST(HeapWarmth, SmallAllocationsAfterItLandOnPagesAlreadyWritten) {
    using HeapWarmthTestsLocal::Blocks;
    using HeapWarmthTestsLocal::ThreadFaults;
    constexpr std::size_t Size = 64;
    constexpr std::size_t Measured = 512 * 1024 / Size;  // 128 pages' worth
    // Whatever free room earlier tests left is taken first: the blocks
    // measured then come from room the heap has to grow into.
    Blocks held(64 * 1024 + Measured / 4 + Measured);
    held.Take(64 * 1024, Size);
    const long beforeCold = ThreadFaults();
    held.Take(Measured / 4, Size);
    const long cold = ThreadFaults() - beforeCold;

    Engine::HeapWarmth::Warm(1024 * 1024);
    const long beforeWarm = ThreadFaults();
    held.Take(Measured, Size);
    const long warm = ThreadFaults() - beforeWarm;
    // A quarter of the room cold faults in about 32 pages; all of it warm,
    // almost none. The sanitizer's own heap keeps no such room.
#ifndef HEAP_WARMTH_TESTS_SANITIZED
    EXPECT_GE(cold, 16);
    EXPECT_LE(warm, 8);
#else
    static_cast<void>(cold);
    static_cast<void>(warm);
#endif
}

TEST(HeapWarmth, NothingAndMoreThanTheMostAreBothHandled) {
    Engine::HeapWarmth::Warm(0);
    Engine::HeapWarmth::Warm(Engine::HeapWarmth::MostBytes * 4);
    // The heap still serves and frees as before.
    HeapWarmthTestsLocal::Blocks blocks(16);
    blocks.Take(16, 4096);
}
