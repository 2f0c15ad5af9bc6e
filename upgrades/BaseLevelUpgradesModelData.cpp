#include "upgrades/BaseLevelUpgradesModelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "upgrades/SavedRecordJson.h"

namespace Tundralis {

namespace {

using J = SavedRecordJson;

template <typename E>
std::string IdList(const char* field, const std::vector<E>& ids) {
    std::string text = std::string("{\"") + field + "\":[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(static_cast<int>(ids[i]));
    }
    return text + "]}";
}

// The ids under `field`; one that names no member is logged and skipped.
template <Brask::NamedEnum E>
std::vector<E> ReadIdList(const char* key, const char* field, const std::string& text, bool unique) {
    std::vector<E> ids;
    J::Read(key, text, "a base-level upgrades record", [&](const nlohmann::json& document) {
        for (const nlohmann::json& value : J::Array(document, field)) {
            try {
                const auto id = static_cast<E>(J::Int(value));
                if (!Brask::IsDefined(id)) throw J::NotRecord("a value names no " + std::string(Brask::EnumTraits<E>::Name));
                if (unique && std::find(ids.begin(), ids.end(), id) != ids.end()) continue;
                ids.push_back(id);
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(std::string("Saved ") + key + " skips an entry (" + error.what() + ")");
            }
        }
    });
    return ids;
}

}  // namespace

std::string BaseLevelUpgradesModelData::OwnedJson() const { return IdList("_ownedBaseLevelUpgrades", _ownedBaseLevelUpgrades); }
std::string BaseLevelUpgradesModelData::SeenJson() const {
    return IdList("_seenBaseLevelUpgradeWorkshops", _seenBaseLevelUpgradeWorkshops);
}

std::string BaseLevelUpgradesModelData::AcquireOrderJson() const {
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& entry : _baseLevelUpgradeAcquireRegistry)
        entries.push_back({{"_id", std::string(ItemIdName(entry.first))}, {"_idx", entry.second}});
    nlohmann::ordered_json document;
    document["_entries"] = entries;
    document["_nextIndex"] = _nextAcquireIndex;
    return document.dump();
}

void BaseLevelUpgradesModelData::ReadOwned(const std::string& text) {
    _ownedBaseLevelUpgrades = ReadIdList<ItemId>("OwnedBaseLevelUpgrades", "_ownedBaseLevelUpgrades", text, false);
}

void BaseLevelUpgradesModelData::ReadSeen(const std::string& text) {
    _seenBaseLevelUpgradeWorkshops =
        ReadIdList<WorkshopId>("SeenBaseLevelUpgradeWorkshops", "_seenBaseLevelUpgradeWorkshops", text, true);
}

void BaseLevelUpgradesModelData::ReadAcquireOrder(const std::string& text) {
    _baseLevelUpgradeAcquireRegistry.clear();
    _nextAcquireIndex = 0;
    int savedNext = 0;
    J::Read("BaseLevelUpgradeAcquireOrder", text, "a base-level upgrades record", [&](const nlohmann::json& document) {
        for (const nlohmann::json& entry : J::Array(document, "_entries")) {
            const nlohmann::json* id = entry.is_object() && entry.contains("_id") ? &entry["_id"] : nullptr;
            ItemId item{};
            // An entry whose name is no item is dropped; the rest stay.
            if (id == nullptr || !id->is_string() || !TryParseItemId(id->get<std::string>(), item) ||
                !Brask::IsDefined(item))
                continue;
            try {
                _baseLevelUpgradeAcquireRegistry.insert_or_assign(item, J::Int(entry, "_idx"));
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(std::string("Saved BaseLevelUpgradeAcquireOrder skips an entry (") +
                                             error.what() + ")");
            }
        }
        savedNext = J::Int(document, "_nextIndex");
    });
    _nextAcquireIndex = std::max(savedNext, static_cast<int>(_baseLevelUpgradeAcquireRegistry.size()));
}

void BaseLevelUpgradesModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::LastAppliedBaseLevel, Brask::DataValue(_lastAppliedBaseLevel));
    AddUpdate(Brask::SimpleDataKey::OwnedBaseLevelUpgrades, Brask::DataValue(OwnedJson()));
    AddUpdate(Brask::SimpleDataKey::SeenBaseLevelUpgradeWorkshops, Brask::DataValue(SeenJson()));
    AddUpdate(Brask::SimpleDataKey::BaseLevelUpgradeAcquireOrder, Brask::DataValue(AcquireOrderJson()));
}

void BaseLevelUpgradesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _lastAppliedBaseLevel = data.GetInt(Brask::SimpleDataKey::LastAppliedBaseLevel, 0, false);
    ReadOwned(data.GetString(Brask::SimpleDataKey::OwnedBaseLevelUpgrades, std::string(), false));
    ReadSeen(data.GetString(Brask::SimpleDataKey::SeenBaseLevelUpgradeWorkshops, std::string(), false));
    ReadAcquireOrder(data.GetString(Brask::SimpleDataKey::BaseLevelUpgradeAcquireOrder, std::string(), false));
}

}  // namespace Tundralis
