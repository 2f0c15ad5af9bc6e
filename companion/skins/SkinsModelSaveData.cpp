/*
 * Holds one look per skinable id and turns it into JSON text and back. KeyOf names each record for
 * both ProvideUpdates and OnDataLoaded, so the two meet on the same key. Ids have to be registered
 * before loading, which walks the records present and makes no new ones. Reading an unknown id
 * logs a line and gives no skin or an empty list, while a change to one is dropped with an error.
 */
#include "companion/skins/SkinsModelSaveData.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/SavedRecordReader.h"
#include "platform/core/JsonText.h"

namespace Tundralis {

using Brask::BraskLogger;
using Reader = Brask::SavedRecordReader;

// Skin 2 with accessories 3 and 4 for id 1 gives {"Id":1,"SkinId":2,"AccessoryIds":[3,4]}. The
// member names must match those ReadJson looks for.
void SkinSaveData::AppendJson(std::string& out) const {
    out += "{\"Id\":";
    Engine::JsonText::AppendInteger(out, static_cast<int>(Id));
    out += ",\"SkinId\":";
    Engine::JsonText::AppendInteger(out, static_cast<int>(SkinId));
    out += ",\"AccessoryIds\":[";
    for (std::size_t i = 0; i < AccessoryIds.size(); ++i) {
        if (i > 0) out += ',';
        Engine::JsonText::AppendInteger(out, static_cast<int>(AccessoryIds[i]));
    }
    out += "]}";
}

bool SkinSaveData::ReadJson(const std::string& key, const std::string& text) {
    // Parsing fills a copy, so text refused halfway, say at the third accessory, leaves this
    // record untouched.
    SkinSaveData read = *this;
    const bool ok = Reader::Read(
        key, text, "a skin record",
        [&](const nlohmann::json& document) {
            if (!document.is_object()) throw Reader::NotRecord("it is no object");
            // A member left out keeps its default, as the record was written with it.
            if (document.contains("Id")) read.Id = static_cast<SkinableObjectId>(Reader::Int(document, "Id"));
            if (document.contains("SkinId")) read.SkinId = static_cast<Tundralis::SkinId>(Reader::Int(document, "SkinId"));
            if (document.contains("AccessoryIds")) {
                // The copy starts with the current list; without the clear, loaded accessories
                // would be added to it.
                read.AccessoryIds.clear();
                for (const nlohmann::json& accessory : Reader::Array(document, "AccessoryIds")) {
                    if (!accessory.is_number_integer()) throw Reader::NotRecord("an accessory is no integer");
                    // Taken as 64 bits so that the range is checked before narrowing: 3000000000
                    // is refused instead of turning into another id. One refused entry refuses the
                    // whole record.
                    const std::int64_t number = accessory.get<std::int64_t>();
                    if (number < INT32_MIN || number > INT32_MAX) throw Reader::NotRecord("an accessory is out of range");
                    read.AccessoryIds.push_back(static_cast<AccessoryId>(number));
                }
            }
        },
        "the look keeps its defaults");
    if (ok) *this = std::move(read);
    return ok;
}

SkinsModelSaveData::SkinsModelSaveData(const std::vector<SkinableObjectId>& ids) {
    for (SkinableObjectId id : ids) RegisterSkinData(id);
}

// The save key is the enum's name, so a changed name no longer finds what was saved under the old
// one. A value without a name uses its number.
std::string SkinsModelSaveData::KeyOf(SkinableObjectId id) {
    const std::string_view name = Brask::EnumName(id);
    return name.empty() ? std::to_string(static_cast<int>(id)) : std::string(name);
}

void SkinsModelSaveData::RegisterSkinData(SkinableObjectId id) {
    // An existing record is kept, so registering an id again does not wipe its look.
    if (_skins.find(id) != _skins.end()) return;
    SkinSaveData record;
    record.Id = id;
    _skins.insert(id, std::move(record));
}

const SkinSaveData* SkinsModelSaveData::Find(SkinableObjectId id) const {
    auto found = _skins.find(id);
    if (found != _skins.end()) return &found->second;
    BraskLogger::Log("[SkinsModelSaveData] there is no such id: " + KeyOf(id) + " in _skins");
    return nullptr;
}

SkinSaveData* SkinsModelSaveData::Find(SkinableObjectId id, bool logError) {
    auto found = _skins.find(id);
    if (found != _skins.end()) return &found->second;
    if (logError) BraskLogger::LogError("[SkinsModelSaveData] dictionary _skins doesn't containd id: " + KeyOf(id));
    return nullptr;
}

SkinId SkinsModelSaveData::GetSkinId(SkinableObjectId id) const {
    const SkinSaveData* record = Find(id);
    return record != nullptr ? record->SkinId : SkinId::None;
}

std::vector<AccessoryId> SkinsModelSaveData::GetEquippedAccessories(SkinableObjectId id) const {
    const SkinSaveData* record = Find(id);
    return record != nullptr ? record->AccessoryIds : std::vector<AccessoryId>();
}

void SkinsModelSaveData::ChangeSkin(SkinableObjectId id, Tundralis::SkinId skinId) {
    if (SkinSaveData* record = Find(id, true)) {
        // Loaded text carries its own Id, which can differ from the key it is held under; this
        // sets it to the key again.
        record->Id = id;
        record->SkinId = skinId;
    }
}

void SkinsModelSaveData::AddAccessory(SkinableObjectId id, AccessoryId accessoryId) {
    // Neither duplicates nor types are checked here; SkinsModel::ChangeAccessory clears the type
    // beforehand.
    if (SkinSaveData* record = Find(id, true)) record->AccessoryIds.push_back(accessoryId);
}

void SkinsModelSaveData::RemoveAccessory(SkinableObjectId id, AccessoryId accessoryId) {
    SkinSaveData* record = Find(id, true);
    if (record == nullptr) return;
    // Erases the first match only, and an id that is not worn changes nothing.
    auto found = std::find(record->AccessoryIds.begin(), record->AccessoryIds.end(), accessoryId);
    if (found != record->AccessoryIds.end()) record->AccessoryIds.erase(found);
}

void SkinsModelSaveData::ProvideUpdates() {
    for (const auto& entry : _skins) {
        // The buffer is shared by all records, so without the clear each text would begin with the
        // ones before it.
        _text.clear();
        entry.second.AppendJson(_text);
        AddTextUpdate(KeyOf(entry.first), _text, true);
    }
}

void SkinsModelSaveData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    BraskLogger::Log("[SkinsModelSaveData] OnDataLoaded()");
    for (auto& entry : _skins) {
        const std::string key = KeyOf(entry.first);
        entry.second.ReadJson(key, data.GetString(key, std::string(), false));
    }
}

}  // namespace Tundralis
