/*
 * Owns the data of a scene's upgradable objects and moves it to and from saved text, one record
 * per object. The constructor fixes the set of objects and stores a key for each, and saving and
 * loading rely on that pairing. ProvideUpdates copies each object into a serializable record and
 * writes it as JSON; OnDataLoaded reads such a record back, checks it and then rebuilds the
 * object. Lookups return raw pointers to objects that stay owned by the table.
 */
#include "upgrades/UpgradableObjectsModelData.h"

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"
#include "upgrades/SavedRecordJson.h"
#include "upgrades/UpgradableObjectsSettings.h"

namespace Tundralis {

using Brask::BraskLogger;
using J = SavedRecordJson;

UpgradableObjectsModelData::UpgradableObjectsModelData(const UpgradableObjectsSettings& settings, Scene scene,
                                                       const std::vector<UpgradableObjectId>& objectIds)
    : _scene(scene) {
    for (UpgradableObjectId id : objectIds) {
        // A repeated id keeps its first object. An id without settings gets none, so later lookups
        // for it find nothing.
        if (_upgradableObjects.contains(id)) continue;
        const UpgradableObjectSettings* objectSettings = settings.Get(id);
        if (objectSettings == nullptr) continue;
        _upgradableObjects.insert(id, std::make_unique<UpgradableObjectData>(id, *objectSettings));
        _keys.insert(id, GetKey(scene, id));
    }
}

// The scene is part of the key, so the same id in two scenes has two records: scene 2 and id 15
// give a key ending in "2_15". Changing this format would cut existing saves off from their
// objects.
std::string UpgradableObjectsModelData::GetKey(Scene scene, UpgradableObjectId id) {
    return Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::Fixable_) +
           std::to_string(static_cast<int>(scene)) + "_" + std::to_string(static_cast<int>(id));
}

// A missing object gives null either way; nullExpected only decides whether that is logged as an
// error.
UpgradableObjectData* UpgradableObjectsModelData::GetUpgradableObject(UpgradableObjectId id, bool nullExpected) const {
    auto found = _upgradableObjects.find(id);
    if (found != _upgradableObjects.end()) return found->second.get();
    if (!nullExpected)
        BraskLogger::LogError("An attempt to get upgradable object with id " + UpgradableObjectIdName(id) +
                              ",which is not found in the data.");
    return nullptr;
}

bool UpgradableObjectsModelData::ApplyResource(UpgradableObjectId id, const ItemTypeAmountPair& item) {
    auto found = _upgradableObjects.find(id);
    if (found == _upgradableObjects.end()) {
        BraskLogger::LogError("An attempt to apply resources to upgradable object with id " + UpgradableObjectIdName(id) +
                              ",which is not found in the data.");
        return false;
    }
    found->second->ApplyItem(item);
    return true;
}

void UpgradableObjectsModelData::ToSerializable(const UpgradableObjectData& object, UpgradableObjectSerializable& record) {
    // ProvideUpdates reuses one record for all objects, so the items of the previous object must
    // go first. Requirements and duration are not stored, as SetLevel takes them from the settings
    // on load.
    record._collection.clear();
    for (const auto& entry : object.AppliedItemsById()) record._collection.push_back(entry.second);
    record._upgradeDoneTime = object.UpgradeDoneTime();
    record._level = object.Level();
    record._upgradableObjectState = static_cast<int>(object.State());
}

std::string UpgradableObjectsModelData::ToJson(const UpgradableObjectData& object) {
    UpgradableObjectSerializable record;
    ToSerializable(object, record);
    std::string text;
    record.AppendJson(text);
    return text;
}

void UpgradableObjectsModelData::ProvideUpdates() {
    for (const auto& entry : _upgradableObjects) {
        ToSerializable(*entry.second, _saved);
        // AppendJson only appends, so the shared buffer is emptied for each object.
        _text.clear();
        _saved.AppendJson(_text);
        AddTextUpdate(_keys.at(entry.first), _text, true);
    }
}

void UpgradableObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (auto& entry : _upgradableObjects) {
        UpgradableObjectData& object = *entry.second;
        const std::string& key = _keys.at(entry.first);
        const std::string text = data.GetString(key, std::string(), false);
        // Read whole before anything is applied: a broken record leaves the object fresh.
        UpgradableObjectSerializable record;
        const bool read = J::Read(key, text, "an upgradable object record", [&record](const nlohmann::json& document) {
            for (const nlohmann::json& item : J::Array(document, "_collection")) {
                const int id = J::Int(item, "_id");
                // One undefined item id rejects the whole record, not just that item.
                if (!Brask::IsDefined(static_cast<ItemId>(id))) throw J::NotRecord("an item names no ItemId");
                record._collection.emplace_back(static_cast<ItemId>(id), J::Int(item, "_amount"));
            }
            record._upgradeDoneTime = J::Long(document, "_upgradeDoneTime");
            record._level = J::Int(document, "_level");
            // Only the lower bound is checked. A level above the maximum is kept and counts as the
            // maximum level, since IsMaxLevelReached compares with >=.
            if (record._level < 0) throw J::NotRecord("'_level' is below 0");
            record._upgradableObjectState = J::Int(document, "_upgradableObjectState");
        });
        // A second load starts from a fresh object too, so nothing is handed over twice.
        object.ResetAppliedItems();
        object.SetUpgradeDoneTime(0);
        object.SetState(UpgradableObjectState::UpgradingNotStarted);
        if (!read) {
            // Also loads the first duration and requirements, which the constructor of the object
            // does not do.
            object.SetLevel(0);
            continue;
        }
        // Entries that repeat an item id are summed, so amounts 2 and 3 become one entry of 5.
        for (const ItemTypeAmountPair& item : record._collection) object.ApplyItem(item);
        object.SetUpgradeDoneTime(record._upgradeDoneTime);
        // Works out the duration and requirements for the saved level and leaves the items applied
        // above as they are.
        object.SetLevel(record._level);
        auto saved = static_cast<UpgradableObjectState>(record._upgradableObjectState);
        // An undefined state costs only the state: items, done time and level from the record are
        // kept.
        if (!Brask::IsDefined(saved)) {
            BraskLogger::LogError("Saved " + key + " holds the state " + std::to_string(record._upgradableObjectState) +
                                  ", which is no upgradable object state; UpgradingNotStarted is used");
            saved = UpgradableObjectState::UpgradingNotStarted;
        }
        // Set on the object directly, so loading raises no state event.
        object.SetState(saved);
    }
}

}  // namespace Tundralis
