#include "scavenges/ScavengesModelData.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

namespace {

using Brask::SimpleDataKey;

// Thrown by the readers below for a document that is not of the written form.
struct NotWrittenForm : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw NotWrittenForm("an entry is no object");
    auto found = object.find(name);
    if (found == object.end()) throw NotWrittenForm(std::string("'") + name + "' is missing");
    return *found;
}

int IntMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_number_integer()) throw NotWrittenForm(std::string("'") + name + "' is no integer");
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotWrittenForm(std::string("'") + name + "' is out of range");
    return static_cast<int>(number);
}

const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_array()) throw NotWrittenForm(std::string("'") + name + "' is no list");
    return value;
}

// Parses the saved text and hands the document to `fill`; on any fault the
// table is emptied again and the key named.
template <typename Table, typename Fill>
void ReadTable(const std::string& text, SimpleDataKey key, Table& table, Fill fill) {
    table.clear();
    if (text.empty()) return;
    nlohmann::json document;
    std::string reason;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        reason = *failure;
    } else {
        try {
            fill(document);
            return;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    table.clear();
    Brask::BraskLogger::LogError("Saved " + std::string(Brask::EnumName(key)) + " is not a scavenges record (" +
                                 reason + "); it is read as empty");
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
        for (const nlohmann::json& entry : ArrayMember(document, "_scavenges"))
            _scavengesAttemptCounts.insert_or_assign(static_cast<Scene>(IntMember(entry, "_scene")),
                                                     IntMember(entry, "_attemptCount"));
    });
}

void ScavengesModelData::ReadLastShownObjects(const std::string& text) {
    ReadTable(text, SimpleDataKey::ScavengesLastShownObjects, _lastShownObjects, [this](const nlohmann::json& document) {
        for (const nlohmann::json& entry : ArrayMember(document, "_scavenges")) {
            GroupIndices groups;
            for (const nlohmann::json& group : ArrayMember(entry, "_groups")) {
                const nlohmann::json& guid = Member(group, "_groupGuid");
                if (!guid.is_string()) throw NotWrittenForm("'_groupGuid' is no text");
                groups.insert_or_assign(guid.get<std::string>(), IntMember(group, "_index"));
            }
            _lastShownObjects.insert_or_assign(static_cast<Scene>(IntMember(entry, "_scene")), std::move(groups));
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
