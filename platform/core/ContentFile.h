#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The bytes of one content file; a missing or unreadable file, or a folder
// in its place, throws ContentError naming it.
std::string ReadContentText(const std::filesystem::path& file);

// Reads and parses one JSON document of content; a missing file or a text
// that is not readable JSON throws ContentError naming the file.
void ReadContentDocument(const std::filesystem::path& file, nlohmann::json& document);

}  // namespace Engine
