#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Engine {

// The bytes of one content file; a missing or unreadable file, or a folder
// in its place, throws ContentError naming it.
std::string ReadContentText(const std::filesystem::path& file);

// Reads and parses one JSON document of content; a missing file or a text
// that is not readable JSON throws ContentError naming the file.
void ReadContentDocument(const std::filesystem::path& file, nlohmann::json& document);

// A path an asset names, inside the current runtime's content folder; an
// empty, absolute or climbing-out path throws ContentError naming it.
std::filesystem::path ContentPathInside(std::string_view path);

}  // namespace Engine
