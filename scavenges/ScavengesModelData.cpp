/*
 * Converts the attempt counts and the last shown objects between their tables and the JSON texts
 * that are saved. On saving, a table is copied into its serializable record, which then appends
 * its own JSON; on loading, the record parses the document first and the table is filled from it.
 * ProvideUpdates works on member records and texts kept from one save to the next, while the
 * Append functions use local records. Each table has its own key and is read independently of the
 * other.
 */
#include "scavenges/ScavengesModelData.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/save/DataKeysHelper.h"
#include "framework/save/SavedRecordReader.h"

namespace Tundralis {

namespace {

using Brask::SimpleDataKey;

using Reader = Brask::SavedRecordReader;

// Reads the saved text into the table; on any fault the table is emptied again and the key named.
template <typename Table>
void ReadTable(const std::string& text, SimpleDataKey key, Table& table,
               const std::function<void(const nlohmann::json&)>& fill) {
    // The fill functions only insert or overwrite, so without this clear a scene absent from the
    // loaded text would keep its old values.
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

void ScavengesModelData::ToRecord(ScavengesProgressSerializable& record) const {
    // Resizing keeps the existing elements for reuse. Every field of each element is overwritten
    // below, so nothing from an earlier save remains: going from three scenes to two drops the
    // third slot and rewrites the other two.
    record._scavenges.resize(_scavengesAttemptCounts.size());
    size_t i = 0;
    for (const auto& entry : _scavengesAttemptCounts) {
        record._scavenges[i]._scene = entry.first;
        record._scavenges[i]._attemptCount = entry.second;
        ++i;
    }
}

void ScavengesModelData::ToRecord(LastShownScavengesObjectsSerializable& record) const {
    record._scavenges.resize(_lastShownObjects.size());
    size_t i = 0;
    for (const auto& scene : _lastShownObjects) {
        LastShownScavengeObjects& objects = record._scavenges[i++];
        objects._scene = scene.first;
        // A reused slot may have held another scene's groups, so the group list is resized and
        // rewritten in full as well.
        objects._groups.resize(scene.second.size());
        size_t j = 0;
        for (const auto& group : scene.second) {
            // Assigning into the existing string lets it reuse its buffer.
            objects._groups[j]._groupGuid.assign(group.first);
            objects._groups[j]._index = group.second;
            ++j;
        }
    }
}

void ScavengesModelData::AppendProgressJson(std::string& out) const {
    ScavengesProgressSerializable record;
    ToRecord(record);
    record.AppendJson(out);
}

void ScavengesModelData::AppendLastShownObjectsJson(std::string& out) const {
    LastShownScavengesObjectsSerializable record;
    ToRecord(record);
    record.AppendJson(out);
}

void ScavengesModelData::ReadProgress(const std::string& text) {
    ReadTable(text, SimpleDataKey::ScavengesProgress, _scavengesAttemptCounts, [this](const nlohmann::json& document) {
        ScavengesProgressSerializable record;
        record.Read(document);
        // The whole record has been parsed before the first insertion, so a document rejected by
        // Read adds no entries. If a scene appears twice, the last one counts: 2 followed by 5
        // leaves 5.
        for (const ScavengeProgressSerializable& entry : record._scavenges)
            _scavengesAttemptCounts.insert_or_assign(entry._scene, entry._attemptCount);
    });
}

void ScavengesModelData::ReadLastShownObjects(const std::string& text) {
    ReadTable(text, SimpleDataKey::ScavengesLastShownObjects, _lastShownObjects, [this](const nlohmann::json& document) {
        LastShownScavengesObjectsSerializable record;
        record.Read(document);
        for (LastShownScavengeObjects& scene : record._scavenges) {
            GroupIndices groups;
            for (LastShownGroupObject& group : scene._groups)
                groups.insert_or_assign(std::move(group._groupGuid), group._index);
            // A scene listed twice gets the groups of its last entry only; the two group tables
            // are not merged.
            _lastShownObjects.insert_or_assign(scene._scene, std::move(groups));
        }
    });
}

void ScavengesModelData::ProvideUpdates() {
    // AppendJson adds to whatever the string holds, so the text must be emptied first or the
    // previous save would stay in front of the new one.
    _progressText.clear();
    ToRecord(_progressRecord);
    _progressRecord.AppendJson(_progressText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(SimpleDataKey::ScavengesProgress), _progressText, false);
    _lastShownObjectsText.clear();
    ToRecord(_lastShownObjectsRecord);
    _lastShownObjectsRecord.AppendJson(_lastShownObjectsText);
    AddTextUpdate(Brask::DataKeysHelper::SimpleKeyToString(SimpleDataKey::ScavengesLastShownObjects),
                  _lastShownObjectsText, false);
}

// Replaces both tables. A malformed text empties only its own table, and the other is still read.
void ScavengesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    ReadProgress(data.GetString(SimpleDataKey::ScavengesProgress, std::string(), false));
    ReadLastShownObjects(data.GetString(SimpleDataKey::ScavengesLastShownObjects, std::string(), false));
}

}  // namespace Tundralis
