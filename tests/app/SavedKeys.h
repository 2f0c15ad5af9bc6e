#pragma once

#include <filesystem>
#include <fstream>
#include <map>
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

// Every key and value of a host run's combined save (empty when it does not read).
inline std::map<std::string, std::string> SavedPairs(const std::filesystem::path& dataDir) {
    std::map<std::string, std::string> pairs;
    std::ifstream file(dataDir / "Save" / "CombinedSave.txt");
    const nlohmann::json save = nlohmann::json::parse(file, nullptr, false);
    if (save.is_object() && save.contains("_serializedData") && save["_serializedData"].is_array())
        for (const nlohmann::json& pair : save["_serializedData"])
            if (pair.is_object() && pair.contains("_k") && pair.contains("_v") && pair["_k"].is_string() &&
                pair["_v"].is_string())
                pairs[pair["_k"].get<std::string>()] = pair["_v"].get<std::string>();
    return pairs;
}

}  // namespace HostTests
