/*
 * Replaces the program's allocation operators with malloc-backed ones that bump a per-thread
 * counter, and starts the host from main. main hands the counter's reader to FramesReport before
 * anything else, turns the command line into HostOptions, and then reports a parse error, prints
 * the usage or returns RunHost's result as the exit code.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <new>
#include <string>
#include <vector>

#include "app/FramesReport.h"
#include "app/Host.h"
#include "app/HostOptions.h"

// The host counts the heap allocations of each thread for the "frames"
// topic: the program's operator new (plain, aligned and nothrow; new[] and the
// sized deletes go through them) is this counting one.
namespace {
thread_local std::int64_t t_allocations = 0;
std::int64_t AllocationsOnThisThread() { return t_allocations; }
void* Aligned(std::size_t size, std::align_val_t align) noexcept {
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 100 bytes at alignment 64 give (100 + 63) / 64 * 64 = 128, and 0 bytes count as 1 and give
    // 64.
    return std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) / alignment * alignment);
}
}  // namespace

void* operator new(std::size_t size) {
    ++t_allocations;
    // malloc(0) may return null, which would look like a failed allocation here, so an empty
    // request takes one byte.
    if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t align) {
    ++t_allocations;
    if (void* block = Aligned(size, align)) return block;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    ++t_allocations;
    return Aligned(size, align);
}
// free releases blocks from malloc and from aligned_alloc alike, so the delete forms need not know
// which operator new made the block.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }

int main(int argc, char** argv) {
    using namespace Tundralis::Host;
    FramesReport::SetAllocationCounter(&AllocationsOnThisThread);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    HostOptions options;
    std::string error;
    // A parse error prints the usage to the error stream with a failing code, while a requested
    // help prints it to standard output and counts as success.
    if (!ParseHostOptions(arguments, options, error)) {
        std::cerr << "tundralis: " << error << "\n" << HostUsage();
        return kExitBadContentOrOptions;
    }
    if (options.help) {
        std::cout << HostUsage();
        return kExitOk;
    }
    return RunHost(options, std::cerr);
}
