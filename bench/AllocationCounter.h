#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

#include <execinfo.h>
#include <malloc.h>
#include <unistd.h>
// clang's SIMD headers declare posix_memalign again without noexcept; met
// after the replacement below (defined noexcept, as glibc declares it) that
// is an error, met before it is not.
#if __has_include(<mm_malloc.h>)
#include <mm_malloc.h>
#endif

// Counts the heap allocations of the calling thread: every malloc-family call
// (operator new in all its forms, the aligned ones included, goes through
// them). Include in exactly one benchmark source (it defines the
// replacements). Per thread, because the engine's file writer allocates on
// its own thread while the frame goes on; what a frame costs is its own.
// GCC sees malloc/free inside the replacements and warns of a mismatch that is not one.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace BenchAllocations {
inline thread_local long long onThisThread = 0;
// While set, every allocation of the thread writes its call stack to stderr
// (raw addresses; `addr2line -f -C -e <program>` names them).
inline thread_local bool traceOnThisThread = false;
inline thread_local bool tracing = false;
inline void Trace() {
    if (!traceOnThisThread || tracing) return;
    tracing = true;
    void* frames[48];
    const int depth = ::backtrace(frames, 48);
    ::backtrace_symbols_fd(frames, depth, 2);
    static constexpr char kEnd[] = "--\n";
    (void)!::write(2, kEnd, sizeof kEnd - 1);
    tracing = false;
}
// backtrace allocates once, when it first loads its unwinder: call before tracing.
inline void PrepareTracing() {
    void* frames[2];
    (void)::backtrace(frames, 2);
}
// While set, the thread's live heap bytes and their peak are kept (glibc's
// usable sizes, so a little above what was asked): for benchmarks that report
// the memory an operation needs at its worst.
inline thread_local bool trackBytes = false;
inline thread_local long long liveBytes = 0;
inline thread_local long long peakBytes = 0;
inline void* Tracked(void* pointer) {
    if (trackBytes && pointer != nullptr) {
        liveBytes += static_cast<long long>(::malloc_usable_size(pointer));
        if (liveBytes > peakBytes) peakBytes = liveBytes;
    }
    return pointer;
}
inline void Untracked(void* pointer) {
    if (trackBytes && pointer != nullptr) liveBytes -= static_cast<long long>(::malloc_usable_size(pointer));
}
// Starts counting from zero: PeakBytes() is then the most held at once since.
inline void StartPeak() {
    liveBytes = 0;
    peakBytes = 0;
    trackBytes = true;
}
inline long long StopPeak() {
    trackBytes = false;
    return peakBytes;
}

// The calling thread's count so far.
struct Counter {
    long long load() const { return onThisThread; }
};
inline Counter count;
}  // namespace BenchAllocations

// glibc's own allocator under its internal names.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* pointer);

void* malloc(std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    return BenchAllocations::Tracked(__libc_malloc(size));
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    return BenchAllocations::Tracked(__libc_calloc(count, size));
}
void* realloc(void* pointer, std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    BenchAllocations::Untracked(pointer);
    return BenchAllocations::Tracked(__libc_realloc(pointer, size));
}
void free(void* pointer) noexcept {
    BenchAllocations::Untracked(pointer);
    __libc_free(pointer);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    return BenchAllocations::Tracked(__libc_memalign(alignment, size));
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    return BenchAllocations::Tracked(__libc_memalign(alignment, size));
}
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    ++BenchAllocations::onThisThread;
    BenchAllocations::Trace();
    void* pointer = __libc_memalign(alignment, size);
    if (pointer == nullptr) return ENOMEM;
    *out = BenchAllocations::Tracked(pointer);
    return 0;
}
}

namespace BenchAllocations {
inline void* Allocate(std::size_t size) {
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
inline void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    std::size_t align = static_cast<std::size_t>(alignment);
    if (align < sizeof(void*)) align = sizeof(void*);
    void* p = nullptr;
    if (posix_memalign(&p, align, size == 0 ? 1 : size) != 0) throw std::bad_alloc();
    return p;
}
}  // namespace BenchAllocations

void* operator new(std::size_t size) { return BenchAllocations::Allocate(size); }
void* operator new[](std::size_t size) { return BenchAllocations::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
    return BenchAllocations::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return BenchAllocations::AllocateAligned(size, alignment);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
