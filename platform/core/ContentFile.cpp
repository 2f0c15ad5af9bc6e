#include "platform/core/ContentFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace Engine {

void ReadContentDocument(const std::filesystem::path& file, nlohmann::json& document) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string(), "", "", "cannot open the file");
    std::stringstream text;
    text << stream.rdbuf();
    try {
        document = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& error) {
        throw ContentError(file.string(), "", "", std::string("syntax error: ") + error.what());
    }
}

}  // namespace Engine
