#include "player/world/SceneStateChangableObjectsModelData.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis::Gameplay {

namespace {

using Json = nlohmann::ordered_json;

Json GuidJson(const std::string& id) { return Json{{"Value", id}}; }

bool ReadGuid(const Json& value, std::string& id) {
    if (!value.is_object()) return false;
    auto text = value.find("Value");
    if (text == value.end() || !text->is_string()) return false;
    id = text->get<std::string>();
    return true;
}

template <typename T>
bool ReadInteger(const Json& record, const char* field, T& into) {
    auto found = record.find(field);
    if (found == record.end()) return true;  // a missing field keeps its default
    if (!found->is_number_integer()) return false;
    if (found->is_number_unsigned()) {
        const auto value = found->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return false;
        into = static_cast<T>(value);
        return true;
    }
    const auto value = found->get<std::int64_t>();
    if (value < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        value > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    into = static_cast<T>(value);
    return true;
}

bool ReadRecord(const Json& value, ChangeableObjectSaveData& record) {
    if (!value.is_object()) return false;
    if (auto id = value.find("Id"); id != value.end() && !ReadGuid(*id, record.Id)) return false;
    if (!ReadInteger(value, "CurrentStateIndex", record.CurrentStateIndex)) return false;
    if (!ReadInteger(value, "UpgradeDoneTime", record.UpgradeDoneTime)) return false;
    if (auto done = value.find("UpgradeProcessDone"); done != value.end()) {
        if (!done->is_boolean()) return false;
        record.UpgradeProcessDone = done->get<bool>();
    }
    if (auto items = value.find("AppliedItems"); items != value.end() && !items->is_null()) {
        if (!items->is_array()) return false;
        for (const Json& item : *items) {
            int id = 0, amount = 0;
            if (!item.is_object() || !ReadInteger(item, "_id", id) || !ReadInteger(item, "_amount", amount)) return false;
            record.AppliedItems.emplace_back(static_cast<ItemId>(id), amount);
        }
    }
    return true;
}

}  // namespace

std::string SceneStateChangableObjectsModelData::Write(const Records& records) {
    Json entries = Json::array();
    for (const auto& [key, record] : records) {
        Json items = Json::array();
        for (const auto& item : record.AppliedItems)
            items.push_back(Json{{"_id", static_cast<int>(item.Id())}, {"_amount", item.Amount()}});
        Json value;
        value["Id"] = GuidJson(record.Id);
        value["CurrentStateIndex"] = record.CurrentStateIndex;
        value["AppliedItems"] = std::move(items);
        value["UpgradeDoneTime"] = record.UpgradeDoneTime;
        value["UpgradeProcessDone"] = record.UpgradeProcessDone;
        entries.push_back(Json{{"key", GuidJson(key)}, {"value", std::move(value)}});
    }
    return Json{{"entries", std::move(entries)}}.dump();
}

std::optional<SceneStateChangableObjectsModelData::Records> SceneStateChangableObjectsModelData::Read(
    const std::string& text, std::string& why) {
    Json document;
    if (auto error = Engine::UntrustedJson::Parse(text, document)) {
        why = *error;
        return std::nullopt;
    }
    try {
        if (!document.is_object()) {
            why = "no wrapper object";
            return std::nullopt;
        }
        auto entries = document.find("entries");
        if (entries == document.end() || !entries->is_array()) {
            why = "no entries list";
            return std::nullopt;
        }
        Records records;
        for (const Json& entry : *entries) {
            std::string key;
            ChangeableObjectSaveData record;
            if (!entry.is_object() || !ReadGuid(entry.value("key", Json()), key) ||
                !ReadRecord(entry.value("value", Json()), record)) {
                why = "a malformed entry " + Engine::UntrustedJson::Quote(entry);
                return std::nullopt;
            }
            // A later entry with the same key replaces an earlier one.
            records.insert_or_assign(key, std::move(record));
        }
        return records;
    } catch (const std::exception& error) {
        why = Engine::UntrustedJson::Reason(error);
        return std::nullopt;
    }
}

bool SceneStateChangableObjectsModelData::TryGetObjectData(const std::string& id,
                                                           ChangeableObjectSaveData& savedData) const {
    auto found = _sceneObjectsData.find(id);
    if (found == _sceneObjectsData.end()) return false;
    savedData = found->second;
    return true;
}

void SceneStateChangableObjectsModelData::SaveOrUpdateObjectData(const ChangeableObjectSaveData& dataToSave) {
    _sceneObjectsData.insert_or_assign(dataToSave.Id, dataToSave);
}

void SceneStateChangableObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _unreadableText.reset();
    const std::string text = data.GetString(Brask::SimpleDataKey::SceneStateChangableObjects, "", false);
    if (text.empty()) return;
    std::string why;
    if (auto records = Read(text, why)) {
        _sceneObjectsData = std::move(*records);
        return;
    }
    // Writing this scene's records alone over it would wipe the other scenes'.
    Brask::BraskLogger::LogError(std::string(UnreadableMessage) + why);
    _unreadableText = text;
}

void SceneStateChangableObjectsModelData::ProvideUpdates() {
    OnBeforeProvideUpdates.Raise();
    if (_unreadableText) {
        AddUpdate(Brask::SimpleDataKey::SceneStateChangableObjects, Brask::DataValue(*_unreadableText));
        return;
    }
    AddUpdate(Brask::SimpleDataKey::SceneStateChangableObjects, Brask::DataValue(Write(_sceneObjectsData)));
}

}  // namespace Tundralis::Gameplay
