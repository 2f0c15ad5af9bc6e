#include "scavenges/ScavengesModelData.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/DataKeysHelper.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

namespace {

using Brask::SimpleDataKey;
using Engine::JsonText;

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
    std::string text;
    AppendProgressJson(text);
    return text;
}

std::string ScavengesModelData::LastShownObjectsJson() const {
    std::string text;
    AppendLastShownObjectsJson(text);
    return text;
}

void ScavengesModelData::AppendProgressJson(std::string& out) const {
    out += "{\"_scavenges\":[";
    bool first = true;
    for (const auto& entry : _scavengesAttemptCounts) {
        out += first ? "{\"_attemptCount\":" : ",{\"_attemptCount\":";
        first = false;
        JsonText::AppendInteger(out, entry.second);
        out += ",\"_scene\":";
        JsonText::AppendInteger(out, static_cast<int>(entry.first));
        out += '}';
    }
    out += "]}";
}

void ScavengesModelData::AppendLastShownObjectsJson(std::string& out) const {
    out += "{\"_scavenges\":[";
    bool firstScene = true;
    for (const auto& scene : _lastShownObjects) {
        out += firstScene ? "{\"_groups\":[" : ",{\"_groups\":[";
        firstScene = false;
        bool firstGroup = true;
        for (const auto& group : scene.second) {
            out += firstGroup ? "{\"_groupGuid\":" : ",{\"_groupGuid\":";
            firstGroup = false;
            JsonText::AppendString(out, group.first, JsonText::BrokenUtf8::PerSequence);
            out += ",\"_index\":";
            JsonText::AppendInteger(out, group.second);
            out += '}';
        }
        out += "],\"_scene\":";
        JsonText::AppendInteger(out, static_cast<int>(scene.first));
        out += '}';
    }
    out += "]}";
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
    _progressText.clear();
    AppendProgressJson(_progressText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(SimpleDataKey::ScavengesProgress), _progressText, false);
    _lastShownObjectsText.clear();
    AppendLastShownObjectsJson(_lastShownObjectsText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(SimpleDataKey::ScavengesLastShownObjects),
                  _lastShownObjectsText, false);
}

void ScavengesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadProgress(data.GetString(SimpleDataKey::ScavengesProgress, std::string(), false));
    ReadLastShownObjects(data.GetString(SimpleDataKey::ScavengesLastShownObjects, std::string(), false));
}

}  // namespace Tundralis
