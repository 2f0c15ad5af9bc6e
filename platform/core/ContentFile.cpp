#include "platform/core/ContentFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/UntrustedJson.h"

namespace Engine {

void ReadContentDocument(const std::filesystem::path& file, nlohmann::json& document) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string(), "", "", "cannot open the file");
    std::stringstream text;
    text << stream.rdbuf();
    if (auto failure = UntrustedJson::Parse(text.str(), document)) throw ContentError(file.string(), "", "", *failure);
}

}  // namespace Engine
