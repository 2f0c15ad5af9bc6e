#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares: a quiet log, a private data folder, input
// split into parts and the checks beyond "no crash".
namespace Fuzz {

// Every target is an entry of one fuzz program (one binary instead of a large
// sanitized copy of every library per target), named after its source file; the
// program runs the entry its link's name picks (fuzz_<name>), or the one named by
// $TUNDRALIS_FUZZ_TARGET.
using TargetFunction = int (*)(const std::uint8_t* data, std::size_t size);
bool RegisterTarget(const char* name, TargetFunction run);

// The input as text (any bytes, NUL included).
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Every target starts the same way (the library's LLVMFuzzerInitialize): the
// engine log silenced (a run writes millions of lines) and the data folder made.

// A folder of this process's own, removed at exit; it is the persistent data folder.
const std::filesystem::path& DataFolder();

// Empties the data folder (files left by the previous input).
void ClearDataFolder();

// Writes bytes as they are.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// Splits the input at each occurrence of the separator, into at most
// `maxParts` parts (the last keeps the rest); missing parts are absent.
std::vector<std::string_view> Split(std::string_view input, std::string_view separator, std::size_t maxParts);

// Splits at NUL bytes: the separator of the targets that read several files.
std::vector<std::string_view> SplitAtNul(std::string_view input, std::size_t maxParts);

// Stops the run as a crash (libFuzzer keeps the input) when `holds` is false.
void Check(bool holds, std::string_view what);
void Check(bool holds, std::string_view what, std::string_view detail);

}  // namespace Fuzz

// Opens the target's entry: `FUZZ_TARGET(data, size) { ... return 0; }`. The build
// names the entry after the file (TUNDRALIS_FUZZ_TARGET_NAME).
#define FUZZ_TARGET(data, size)                                                    \
    static int FuzzTargetRun(const std::uint8_t* data, std::size_t size);         \
    [[maybe_unused]] static const bool fuzzTargetRegistered =                      \
        ::Fuzz::RegisterTarget(TUNDRALIS_FUZZ_TARGET_NAME, &FuzzTargetRun);        \
    static int FuzzTargetRun(const std::uint8_t* data, std::size_t size)
