/*
 * Gives targets a content folder of links to the shipped documents and lets an input replace
 * single ones. ContentRoot builds the folder once; WriteContentFile swaps a link for a real file
 * and notes its relative path in a list, from which TakeBack later restores the links.
 * WriteInputContent calls TakeBack first, so one input's documents do not reach the next.
 */
#include "fuzz/support/FuzzContent.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "app/Host.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/core/TypeRegistry.h"

namespace Fuzz {

namespace {

// Folders are made, files linked, so that any file can be swapped alone.
void Mirror(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const auto target = to / entry.path().filename();
        if (entry.is_directory()) Mirror(entry.path(), target);
        else std::filesystem::create_symlink(entry.path(), target);
    }
}

std::vector<std::filesystem::path>& Written() {
    static std::vector<std::filesystem::path> written;
    return written;
}

}  // namespace

void TakeBack() {
    std::error_code ignored;
    // A path with no shipped counterpart just disappears. One written twice is listed twice, and
    // the second pass merely makes its link again.
    for (const auto& relative : Written()) {
        const auto path = ContentRoot() / relative;
        std::filesystem::remove(path, ignored);
        const auto shipped = ShippedContent() / relative;
        if (std::filesystem::exists(shipped, ignored)) std::filesystem::create_symlink(shipped, path, ignored);
    }
    Written().clear();
}

const std::filesystem::path& ShippedContent() {
    static const std::filesystem::path content = [] {
        const char* overridden = std::getenv("TUNDRALIS_CONTENT");
        // Absolute, because a relative link target would be looked up from the link's own folder.
        return std::filesystem::absolute(overridden != nullptr ? overridden : TUNDRALIS_SHIPPED_CONTENT);
    }();
    return content;
}

const std::filesystem::path& ContentRoot() {
    static const std::filesystem::path root = [] {
        Tundralis::Host::RegisterAllTypes(Engine::TypeRegistry::Global());
        // Built once per process inside the data folder, so calling ClearDataFolder afterwards
        // would remove the links for good.
        const std::filesystem::path folder = DataFolder() / "content";
        Mirror(ShippedContent(), folder);
        return folder;
    }();
    return root;
}

void WriteContentFile(const std::filesystem::path& relative, std::string_view bytes) {
    const auto path = ContentRoot() / relative;
    std::error_code ignored;
    // The link must go first: opening it for writing would follow it and overwrite the shipped
    // document.
    std::filesystem::remove(path, ignored);
    std::filesystem::create_directories(path.parent_path(), ignored);
    WriteFile(path, bytes);
    Written().push_back(relative);
}

void WriteInputContent(std::string_view input) {
    TakeBack();
    const auto parts = SplitAtNul(input, 4);
    // The split gives at least one part, so even an empty input writes a scene, an empty one.
    WriteContentFile(std::filesystem::path("scenes") / "Fuzz.json", parts[0]);
    for (std::size_t i = 1; i < parts.size(); ++i)
        WriteContentFile(std::filesystem::path("templates") / ("Fuzz" + std::to_string(i - 1) + ".json"), parts[i]);
}

}  // namespace Fuzz
