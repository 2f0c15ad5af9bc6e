#include "scavenges/ScavengesModelData.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/SavedRecordReader.h"

namespace Tundralis {

namespace {

using Brask::SimpleDataKey;

using Reader = Brask::SavedRecordReader;

// Reads the saved text into the table; on any fault the table is emptied again and the key named.
template <typename Table>
void ReadTable(const std::string& text, SimpleDataKey key, Table& table,
               const std::function<void(const nlohmann::json&)>& fill) {
    table.clear();
    if (!Reader::Read(std::string(Brask::EnumName(key)), text, "a scavenges record", fill, "it is read as empty"))
        table.clear();
}

}  // namespace

std::string ScavengesModelData::ProgressJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& entry : _scavengesAttemptCounts)
        list.push_back({{"_scene", static_cast<int>(entry.first)}, {"_attemptCount", entry.second}});
    return nlohmann::json{{"_scavenges", std::move(list)}}.dump();
}

std::string ScavengesModelData::LastShownObjectsJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& scene : _lastShownObjects) {
        nlohmann::json groups = nlohmann::json::array();
        for (const auto& group : scene.second) groups.push_back({{"_groupGuid", group.first}, {"_index", group.second}});
        list.push_back({{"_scene", static_cast<int>(scene.first)}, {"_groups", std::move(groups)}});
    }
    return nlohmann::json{{"_scavenges", std::move(list)}}.dump();
}

void ScavengesModelData::ReadProgress(const std::string& text) {
    ReadTable(text, SimpleDataKey::ScavengesProgress, _scavengesAttemptCounts, [this](const nlohmann::json& document) {
        for (const nlohmann::json& entry : Reader::Array(document, "_scavenges"))
            _scavengesAttemptCounts.insert_or_assign(static_cast<Scene>(Reader::Int(entry, "_scene")),
                                                     Reader::Int(entry, "_attemptCount"));
    });
}

void ScavengesModelData::ReadLastShownObjects(const std::string& text) {
    ReadTable(text, SimpleDataKey::ScavengesLastShownObjects, _lastShownObjects, [this](const nlohmann::json& document) {
        for (const nlohmann::json& entry : Reader::Array(document, "_scavenges")) {
            GroupIndices groups;
            for (const nlohmann::json& group : Reader::Array(entry, "_groups")) {
                const nlohmann::json& guid = Reader::Member(group, "_groupGuid");
                if (!guid.is_string()) throw Reader::NotRecord("'_groupGuid' is no text");
                groups.insert_or_assign(guid.get<std::string>(), Reader::Int(group, "_index"));
            }
            _lastShownObjects.insert_or_assign(static_cast<Scene>(Reader::Int(entry, "_scene")), std::move(groups));
        }
    });
}

void ScavengesModelData::ProvideUpdates() {
    AddUpdate(SimpleDataKey::ScavengesProgress, Brask::DataValue(ProgressJson()));
    AddUpdate(SimpleDataKey::ScavengesLastShownObjects, Brask::DataValue(LastShownObjectsJson()));
}

void ScavengesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadProgress(data.GetString(SimpleDataKey::ScavengesProgress, std::string(), false));
    ReadLastShownObjects(data.GetString(SimpleDataKey::ScavengesLastShownObjects, std::string(), false));
}

}  // namespace Tundralis
