/*
 * Reads content files as raw text or parsed JSON, and turns paths named by assets into paths under
 * the content folder of the current runtime, which must exist by then.
 */
#include "platform/core/ContentFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

std::string ReadContentText(const std::filesystem::path& file) {
    // A folder opens as a stream that reads nothing: said as what it is, not
    // as a text that ends at its first byte.
    std::error_code ignored;
    // This overload does not throw: on an error it returns false, and opening the file below
    // reports the trouble.
    if (std::filesystem::is_directory(file, ignored))
        throw ContentError(file.string(), "", "", "is a folder, not a file");
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string(), "", "", "cannot open the file");
    std::stringstream text;
    text << stream.rdbuf();
    // Only a read error counts here: an empty file gives an empty string.
    if (stream.bad()) throw ContentError(file.string(), "", "", "cannot read the file");
    return text.str();
}

void ReadContentDocument(const std::filesystem::path& file, nlohmann::json& document) {
    if (auto failure = UntrustedJson::Parse(ReadContentText(file), document))
        throw ContentError(file.string(), "", "", *failure);
}

std::filesystem::path ContentPathInside(std::string_view path) {
    // Normalised first, so that inner steps cannot hide a climb: a/../../b becomes ../b and is
    // refused, while a/../b becomes b.
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (path.empty() || relative.is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw ContentError(std::string(path), "", "", "the path must stay inside the content folder");
    return Runtime::Current().ContentRoot() / relative;
}

}  // namespace Engine
