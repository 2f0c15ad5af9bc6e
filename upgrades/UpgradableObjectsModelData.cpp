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
        if (_upgradableObjects.contains(id)) continue;
        const UpgradableObjectSettings* objectSettings = settings.Get(id);
        if (objectSettings == nullptr) continue;
        _upgradableObjects.insert(id, std::make_unique<UpgradableObjectData>(id, *objectSettings));
        _keys.insert(id, GetKey(scene, id));
    }
}

std::string UpgradableObjectsModelData::GetKey(Scene scene, UpgradableObjectId id) {
    return Brask::DataKeysHelper::CompositeKeyToString(Brask::CompositeDataKey::Fixable_) +
           std::to_string(static_cast<int>(scene)) + "_" + std::to_string(static_cast<int>(id));
}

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

std::string UpgradableObjectsModelData::ToJson(const UpgradableObjectData& object) {
    std::string text;
    AppendJson(text, object);
    return text;
}

void UpgradableObjectsModelData::AppendJson(std::string& out, const UpgradableObjectData& object) {
    using Engine::JsonText;
    out += "{\"_collection\":[";
    bool first = true;
    for (const auto& entry : object.AppliedItemsById()) {
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        JsonText::AppendInteger(out, static_cast<int>(entry.second.Id()));
        out += ",\"_amount\":";
        JsonText::AppendInteger(out, entry.second.Amount());
        out += '}';
    }
    out += "],\"_upgradeDoneTime\":";
    JsonText::AppendInteger(out, object.UpgradeDoneTime());
    out += ",\"_level\":";
    JsonText::AppendInteger(out, object.Level());
    out += ",\"_upgradableObjectState\":";
    JsonText::AppendInteger(out, static_cast<int>(object.State()));
    out += '}';
}

void UpgradableObjectsModelData::ProvideUpdates() {
    for (const auto& entry : _upgradableObjects) {
        _text.clear();
        AppendJson(_text, *entry.second);
        AddTextUpdate(_keys.at(entry.first), _text, true);
    }
}

void UpgradableObjectsModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    for (auto& entry : _upgradableObjects) {
        UpgradableObjectData& object = *entry.second;
        const std::string& key = _keys.at(entry.first);
        const std::string text = data.GetString(key, std::string(), false);
        // Read whole before anything is applied: a broken record leaves the object fresh.
        std::vector<ItemTypeAmountPair> collection;
        std::int64_t doneTime = 0;
        int level = 0;
        int state = 0;
        const bool read = J::Read(key, text, "an upgradable object record", [&](const nlohmann::json& document) {
            for (const nlohmann::json& item : J::Array(document, "_collection")) {
                const int id = J::Int(item, "_id");
                if (!Brask::IsDefined(static_cast<ItemId>(id))) throw J::NotRecord("an item names no ItemId");
                collection.emplace_back(static_cast<ItemId>(id), J::Int(item, "_amount"));
            }
            doneTime = J::Long(document, "_upgradeDoneTime");
            level = J::Int(document, "_level");
            if (level < 0) throw J::NotRecord("'_level' is below 0");
            state = J::Int(document, "_upgradableObjectState");
        });
        // A second load starts from a fresh object too, so nothing is handed over twice.
        object.ResetAppliedItems();
        object.SetUpgradeDoneTime(0);
        object.SetState(UpgradableObjectState::UpgradingNotStarted);
        if (!read) {
            object.SetLevel(0);
            continue;
        }
        for (const ItemTypeAmountPair& item : collection) object.ApplyItem(item);
        object.SetUpgradeDoneTime(doneTime);
        object.SetLevel(level);
        auto saved = static_cast<UpgradableObjectState>(state);
        if (!Brask::IsDefined(saved)) {
            BraskLogger::LogError("Saved " + key + " holds the state " + std::to_string(state) +
                                  ", which is no upgradable object state; UpgradingNotStarted is used");
            saved = UpgradableObjectState::UpgradingNotStarted;
        }
        object.SetState(saved);
    }
}

}  // namespace Tundralis
