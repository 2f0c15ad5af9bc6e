/*
 * Runs one fuzz target, picked by name at start-up, and holds the helpers that targets share.
 * Targets enter themselves in a table while the program's statics are set up; LLVMFuzzerInitialize
 * then looks one up, and LLVMFuzzerTestOneInput hands it each input. The private data folder is
 * made on first use and its path kept for later calls. A failed Check aborts the process, which
 * the fuzzer records as a crash.
 */
#include "fuzz/support/FuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <system_error>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/io/Application.h"

namespace Fuzz {

namespace {

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ignored;
    if (!Folder().empty()) std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

const std::filesystem::path& DataFolder() {
    if (Folder().empty()) {
        // Memory-backed when the machine has it: the save targets flush every write.
        std::error_code ignored;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "tundralis-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so pattern holds the real folder name afterwards.
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        Folder() = pattern;
        // Registered after Folder() has built its static path. Exit handlers and static
        // destructors run in reverse order, so RemoveFolder still finds the path alive.
        std::atexit(RemoveFolder);
        Engine::Application::SetPersistentDataPath(Folder());
    }
    return Folder();
}

void ClearDataFolder() {
    std::error_code ignored;
    // Removes the entries but not the folder itself, so the path given to the engine stays valid.
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string_view> Split(std::string_view input, std::string_view separator, std::size_t maxParts) {
    std::vector<std::string_view> parts;
    // Keeps one place free for the rest. With "a,b,c,d", a comma and maxParts 3, the parts are
    // "a", "b" and "c,d". Empty input gives one empty part, and a trailing separator adds an empty
    // last one. The parts are views into the input, which must outlive them.
    while (parts.size() + 1 < maxParts) {
        const std::size_t at = input.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(input.substr(0, at));
        input.remove_prefix(at + separator.size());
    }
    parts.push_back(input);
    return parts;
}

std::vector<std::string_view> SplitAtNul(std::string_view input, std::size_t maxParts) {
    // The length is given because a view built from the literal alone would end at the NUL and be
    // an empty separator.
    return Split(input, std::string_view("\0", 1), maxParts);
}

void Check(bool holds, std::string_view what) { Check(holds, what, {}); }

void Check(bool holds, std::string_view what, std::string_view detail) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(what.size()), what.data());
    // The detail is often the whole input, so at most 2000 bytes of it are printed.
    if (!detail.empty())
        std::fprintf(stderr, "  %.*s\n", static_cast<int>(detail.size() > 2000 ? 2000 : detail.size()), detail.data());
    // abort skips the exit handlers, so RemoveFolder does not run after a failed check.
    std::abort();
}

}  // namespace Fuzz

namespace {

// A static inside the function, so the table exists whichever file's target registers first; the
// order of static set-up between files is not fixed. std::less<> lets find take a string_view
// without building a string.
std::map<std::string, Fuzz::TargetFunction, std::less<>>& Targets() {
    static std::map<std::string, Fuzz::TargetFunction, std::less<>> targets;
    return targets;
}

Fuzz::TargetFunction chosenTarget = nullptr;

// The entry the program was started as: $TUNDRALIS_FUZZ_TARGET, else the link's
// name without its "fuzz_" prefix.
std::string_view ChosenName(const char* program) {
    // An empty variable counts as unset. Without it, "/out/fuzz_snow_data" gives "snow_data", and
    // a name lacking the prefix is used whole.
    if (const char* named = std::getenv("TUNDRALIS_FUZZ_TARGET"); named != nullptr && *named != '\0') return named;
    std::string_view name = program != nullptr ? program : "";
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) name.remove_prefix(slash + 1);
    if (name.starts_with("fuzz_")) name.remove_prefix(5);
    return name;
}

}  // namespace

bool Fuzz::RegisterTarget(const char* name, TargetFunction run) {
    // The first target under a name stays; a second one is not stored and gets false.
    return Targets().emplace(name, run).second;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string_view name = ChosenName(argc != nullptr && *argc > 0 ? (*argv)[0] : nullptr);
    const auto found = Targets().find(name);
    if (found == Targets().end()) {
        std::fprintf(stderr, "no fuzz target '%.*s': run a link fuzz_<name> or set TUNDRALIS_FUZZ_TARGET to one of:\n",
                     static_cast<int>(name.size()), name.data());
        for (const auto& [known, run] : Targets()) std::fprintf(stderr, "  %s\n", known.c_str());
        std::exit(2);
    }
    chosenTarget = found->second;
    Engine::Log::SetMinimumLevel(Engine::LogLevel::None);
    // Called for its effect: the folder exists and the persistent data path is set before the
    // first input.
    Fuzz::DataFolder();
    return 0;
}

// Relies on LLVMFuzzerInitialize having run: it either sets chosenTarget or exits, so the pointer
// is not null here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return chosenTarget(data, size);
}
