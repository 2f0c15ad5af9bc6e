#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace HostTests {

// The value a host run's data folder saved under `key`; empty when the save has none.
inline std::string SavedValue(const std::filesystem::path& dataDir, const std::string& key) {
    std::ifstream in(dataDir / "Save" / "CombinedSave.txt");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json save = nlohmann::json::parse(text.str(), nullptr, false);
    if (!save.is_object() || !save.contains("_serializedData") || !save["_serializedData"].is_array()) return {};
    for (const auto& entry : save["_serializedData"])
        if (entry.is_object() && entry.value("_k", "") == key) return entry.value("_v", "");
    return {};
}

}  // namespace HostTests
