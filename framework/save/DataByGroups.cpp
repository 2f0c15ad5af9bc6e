/*
 * Carries a save through three forms: live groups in an ordered map, plain GameSaveDataGroup
 * records, and JSON text. FromModels fills the map and ToJson writes from it directly, while
 * FromJson fills the records first and lets OnAfterDeserialize turn them into the map. Groups from
 * both sources enter through AddData, which is where a repeat is refused. The records are a
 * working copy: changing the map does not change them until OnBeforeSerialize rebuilds them.
 */
#include "framework/save/DataByGroups.h"

#include <cstdint>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/save/FieldJson.h"
#include "platform/core/UntrustedJson.h"

namespace Brask {

namespace {

using nlohmann::json;

std::invalid_argument RepeatedGroup(DataGroupKey group) {
    return std::invalid_argument("Data group " + ToString(group) + " is already present");
}

// A member that may be absent or null (the reader's default then).
const json* Member(const json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

// An absent or null member gives an empty text, but another type is refused rather than converted:
// "_v":"5" is read, "_v":5 throws. `where` names the place in the message, such as "group 2, pair
// 0".
std::string TextMember(const json& object, const char* name, const std::string& where) {
    const json* value = Member(object, name);
    if (!value) return {};
    if (!value->is_string()) throw std::runtime_error(where + ": " + name + " is not a text");
    return value->get<std::string>();
}

}  // namespace

DataByGroups DataByGroups::FromModels(std::span<ISaveableDataSource* const> models) {
    DataByGroups snapshot;
    ISaveableDataSource* saving = nullptr;
    for (ISaveableDataSource* model : models) {
        if (model == nullptr) continue;
        switch (model->SaveableKind()) {
            case ISaveableDataSource::Kind::NothingToSave: break;
            case ISaveableDataSource::Kind::SavingCoordinator: saving = model; break;
            case ISaveableDataSource::Kind::DataGroup: {
                ModelDataUpdates updates = model->GatherUpdates();
                snapshot.AddData(updates.DataGroupKey(), std::move(updates));
                break;
            }
        }
    }
    if (saving != nullptr) {
        ModelDataUpdates updates = saving->GatherUpdates();
        snapshot.AddData(updates.DataGroupKey(), std::move(updates));
    }
    return snapshot;
}

void DataByGroups::AddData(Brask::DataGroupKey group, ModelDataUpdates updates) {
    if (!_dataByGroup.insert(group, std::move(updates)).second) throw RepeatedGroup(group);
}

void DataByGroups::RemoveData(Brask::DataGroupKey group) { _dataByGroup.erase(group); }

void DataByGroups::OnBeforeSerialize() {
    _dataGroups.clear();
    _dataGroups.reserve(_dataByGroup.size());
    for (const auto& [group, updates] : _dataByGroup) {
        std::vector<DataKeyValuePair> pairs;
        pairs.reserve(updates.Count());
        for (const auto& [key, value] : updates) {
            if (value.IsMissing()) continue;  // nothing to write; a text is never null in the file
            pairs.emplace_back(key, value.ToText());
        }
        // A group whose values are all missing still gets its record, with its version and an
        // empty pair list.
        _dataGroups.emplace_back(group, updates.DataVersion(), std::move(pairs));
    }
    for (auto& record : _dataGroups) record.OnBeforeSerialize();
}

void DataByGroups::OnAfterDeserialize() {
    // Starting from an empty map lets this run again on the same records; otherwise AddData would
    // refuse a group left from the first run.
    _dataByGroup.clear();
    _dataByGroup.reserve(_dataGroups.size());
    for (const auto& record : _dataGroups) {
        ModelDataUpdates updates(record.DataGroup(), record.DataVersion());
        // Values come back as texts whatever they were before: an int 5 written as "5" returns as
        // the text "5", which does not compare equal to DataValue(5).
        for (const auto& pair : record.Data()) updates.Add(pair.Key(), DataValue(pair.Value()));
        AddData(record.DataGroup(), std::move(updates));
    }
}

// Written straight from the groups, as OnBeforeSerialize would lay them out:
// no key or text is copied on the way (the cloud upload writes a whole save).
std::string DataByGroups::ToJson() {
    // Only a reserve estimate, so a low guess costs a regrowth and nothing else. The 20 covers a
    // pair's punctuation: 7 characters for ,{"_k": then 6 for ,"_v": then the closing brace and
    // four quotes make 18. Extra characters from escaping are not counted.
    std::size_t size = 32;
    for (const auto& [group, updates] : _dataByGroup) {
        size += 64;
        for (const auto& [key, value] : updates) {
            const std::string* text = value.AsText();
            size += key.size() + (text != nullptr ? text->size() : 24) + 20;
        }
    }
    std::string text;
    text.reserve(size);
    text += "{\"_dataGroups\":[";
    std::string number;
    bool firstGroup = true;
    for (const auto& [group, updates] : _dataByGroup) {
        if (!firstGroup) text += ',';
        firstGroup = false;
        text += "{\"_dataGroup\":";
        text += std::to_string(static_cast<std::int32_t>(group));
        text += ",\"_dataVersion\":";
        FieldJson::AppendString(text, updates.DataVersion().ToString());
        text += ",\"_data\":[";
        bool firstPair = true;
        for (const auto& [key, value] : updates) {
            if (value.IsMissing()) continue;  // nothing to write; a text is never null in the file
            // A flag, not the pair's position, decides on the comma, because missing values are
            // skipped: if the first value is missing, the second pair must still open without a
            // comma.
            text += firstPair ? "{\"_k\":" : ",{\"_k\":";
            firstPair = false;
            FieldJson::AppendString(text, key);
            text += ",\"_v\":";
            if (const std::string* valueText = value.AsText()) {
                FieldJson::AppendString(text, *valueText);
            } else {
                // AppendText adds to what is there, so the shared buffer is emptied before each
                // number.
                number.clear();
                value.AppendText(number);
                FieldJson::AppendString(text, number);
            }
            text += '}';
        }
        text += "]}";
    }
    text += "]}";
    return text;
}

DataByGroups DataByGroups::FromJson(std::string_view text) {
    json document;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) throw std::runtime_error("JSON " + *failure);
    if (!document.is_object()) throw std::runtime_error("the document is not an object");

    DataByGroups snapshot;
    if (const json* groups = Member(document, "_dataGroups")) {
        if (!groups->is_array()) throw std::runtime_error("_dataGroups is not a list");
        snapshot._dataGroups.reserve(groups->size());
        for (size_t index = 0; index < groups->size(); ++index) {
            const json& item = (*groups)[index];
            std::string where = "group " + std::to_string(index);
            if (!item.is_object()) throw std::runtime_error(where + " is not an object");
            GameSaveDataGroup record;
            if (const json* number = Member(item, "_dataGroup")) {
                if (!number->is_number_integer()) throw std::runtime_error(where + ": _dataGroup is not an integer");
                auto value = number->get<std::int64_t>();
                // A number above the int64 range wraps when read as signed: 18446744073709551615
                // becomes -1, which would pass the next check and be taken for None. The unsigned
                // reading is therefore tested before the signed one.
                if (number->is_number_unsigned() && number->get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max())
                    throw std::runtime_error(where + ": _dataGroup is out of range");
                if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
                    throw std::runtime_error(where + ": _dataGroup is out of range");
                record._dataGroup = static_cast<std::int32_t>(value);
            }
            record._dataVersion = TextMember(item, "_dataVersion", where);
            if (const json* pairs = Member(item, "_data")) {
                if (!pairs->is_array()) throw std::runtime_error(where + ": _data is not a list");
                record._data.reserve(pairs->size());
                for (size_t p = 0; p < pairs->size(); ++p) {
                    const json& pair = (*pairs)[p];
                    std::string pairWhere = where + ", pair " + std::to_string(p);
                    if (!pair.is_object()) throw std::runtime_error(pairWhere + " is not an object");
                    record._data.emplace_back(TextMember(pair, "_k", pairWhere), TextMember(pair, "_v", pairWhere));
                }
            }
            // The record's raw number and version text must be set before this call; DataGroup()
            // and DataVersion() are read from it later, in the snapshot's OnAfterDeserialize.
            record.OnAfterDeserialize();
            snapshot._dataGroups.push_back(std::move(record));
        }
    }
    snapshot.OnAfterDeserialize();
    return snapshot;
}

bool DataByGroups::TryFromJson(std::string_view json, DataByGroups& result, std::string* failure) {
    try {
        // The assignment happens only after FromJson has returned, so a failed read leaves
        // `result` as it was. `failure` is written only when the read fails.
        result = FromJson(json);
        return true;
    } catch (const std::exception& error) {
        if (failure) *failure = error.what();
        return false;
    }
}

}  // namespace Brask
