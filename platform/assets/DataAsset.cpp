/*
 * Reads a file under the content root into a shared byte asset. The path is checked before the
 * disk is touched, and each refusal gives null without a log entry.
 */
#include "platform/assets/DataAsset.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Runtime.h"

namespace Engine {

std::shared_ptr<const DataAsset> DataAsset::Load(std::string_view path) {
    const std::filesystem::path relative{std::string(path)};
    if (path.empty() || relative.is_absolute() || relative.has_root_name()) return nullptr;
    // Even "a/../b" is refused, though it would stay inside the root.
    for (const auto& part : relative)
        if (part == "..") return nullptr;
    const std::filesystem::path file = Runtime::Current().ContentRoot() / relative;
    // With an error code the query answers false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return std::make_shared<const DataAsset>(file.filename().string(), std::move(bytes));
}

}  // namespace Engine
