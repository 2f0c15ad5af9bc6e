/*
 * Finds and reads text files in the resources folder under the content root. Single loads go
 * through FindFile and Read, and differ only in how they report a null: one logs an error, the
 * other throws AssetLoadError after waiting a frame. The folder load lists files itself and leaves
 * out those it cannot open.
 */
#include "platform/assets/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/assets/AssetLoadError.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace Engine {

namespace {
// The order is the priority: with both a.json and a.txt present, FindFile picks a.json.
constexpr std::string_view kExtensions[] = {".json", ".txt"};

// Resource paths stay inside the resources folder.
bool IsInside(std::string_view path) {
    const std::filesystem::path relative{std::string(path)};
    // On Windows "/x" is not absolute but has a root directory, and joining it would replace the
    // folder instead of extending it.
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) return false;
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

std::filesystem::path Folder() { return Runtime::Current().ContentRoot() / "resources"; }

bool ReadText(const std::filesystem::path& file, std::string& text) {
    // Binary mode keeps the line endings as the file has them.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return false;
    std::stringstream content;
    content << stream.rdbuf();
    text = content.str();
    return true;
}
}  // namespace

std::string Resources::NotFound(std::string_view path) {
    return "No built-in resource at '" + std::string(path) + "'";
}

std::string Resources::FindFile(std::string_view path) {
    if (path.empty() || !IsInside(path)) return {};
    const std::filesystem::path base = Folder() / std::string(path);
    for (std::string_view extension : kExtensions) {
        std::filesystem::path file = base;
        // Appending keeps dots in the name: "a.b" becomes "a.b.json", where replace_extension
        // would give "a.json".
        file += std::string(extension);
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) return file.string();
    }
    return {};
}

namespace {
std::shared_ptr<TextAsset> Read(std::string_view path) {
    const std::string file = Resources::FindFile(path);
    std::string text;
    if (file.empty() || !ReadText(file, text)) return nullptr;
    return std::make_shared<TextAsset>(std::filesystem::path(file).stem().string(), std::move(text));
}
}  // namespace

std::shared_ptr<TextAsset> Resources::LoadText(std::string_view path) {
    auto asset = Read(path);
    if (asset == nullptr) Log::Error(NotFound(path));
    return asset;
}

// The path is taken by value because the coroutine goes on after the caller's string may be gone.
Task<std::shared_ptr<TextAsset>> Resources::LoadTextAsync(std::string path, CancellationToken token) {
    co_await NextFrame(token);
    auto asset = Read(path);
    if (asset == nullptr) throw AssetLoadError(NotFound(path));
    co_return asset;
}

std::vector<std::shared_ptr<TextAsset>> Resources::LoadAllText(std::string_view folder) {
    std::vector<std::shared_ptr<TextAsset>> assets;
    if (!IsInside(folder)) return assets;
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A missing folder sets the error and gives an end iterator, so the result is empty.
    for (const auto& item : std::filesystem::directory_iterator(Folder() / std::string(folder), error)) {
        if (!item.is_regular_file(error)) continue;
        const std::string extension = item.path().extension().string();
        if (std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions))
            files.push_back(item.path());
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(files.begin(), files.end(),
              [](const auto& a, const auto& b) { return a.filename().string() < b.filename().string(); });
    for (const auto& file : files) {
        std::string text;
        if (ReadText(file, text)) assets.push_back(std::make_shared<TextAsset>(file.stem().string(), std::move(text)));
    }
    return assets;
}

}  // namespace Engine
