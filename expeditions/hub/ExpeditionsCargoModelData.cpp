/*
 * Holds the reserved and used amounts of each expedition in a map and turns that map into saved
 * values and back. Changes look up the expedition's ExpeditionCargo and pass the amount on to it;
 * only a reservation creates a missing entry. On load, texts that cannot be turned into cargo go
 * to a second map, and ProvideUpdates writes them back, so that a save made now does not lose
 * them. Both maps are rebuilt from nothing at each load.
 */
#include "expeditions/hub/ExpeditionsCargoModelData.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "expeditions/hub/ExpeditionsCollection.h"
#include "framework/BraskLogger.h"
#include "framework/TextFormat.h"

namespace Tundralis::Gameplay {

// The id passes through ToGuid, so the key depends on the GUID and not on how its text was
// written. OnDataLoaded is prepared for this to throw on a malformed id.
std::string ExpeditionsCargoModelData::KeyOf(const SerializableGuid& expeditionId) {
    return std::string(KeyPrefix) + expeditionId.ToGuid().ToString();
}

void ExpeditionsCargoModelData::AddReservedResourceToData(const SerializableGuid& expedition,
                                                          const SerializableGuid& segment, ItemId item,
                                                          std::int32_t n) {
    // The index operator creates the expedition's entry at its first reservation.
    _expeditionsCargoDatas[expedition].TryAddReservedAmount(segment, item, n);
}

void ExpeditionsCargoModelData::RemoveReservedResourceData(const SerializableGuid& expedition,
                                                           const SerializableGuid& segment, ItemId item,
                                                           std::int32_t n) {
    // A removal is a reservation of a negative amount: taking back 3 adds -3. An expedition
    // without an entry is left without one.
    if (ExpeditionCargo* cargo = GetCargo(expedition)) cargo->TryAddReservedAmount(segment, item, -n);
}

void ExpeditionsCargoModelData::AddUsedResourceToData(const SerializableGuid& expedition,
                                                      const SerializableGuid& segment, ItemId item, std::int32_t n) {
    // Use can only be booked on cargo that was reserved before, so a missing entry is an error and
    // is not created.
    ExpeditionCargo* cargo = GetCargo(expedition);
    if (cargo == nullptr) {
        Brask::BraskLogger::LogError(NoCargoMessage);
        return;
    }
    cargo->TryAddUsedAmount(segment, item, n);
}

std::int32_t ExpeditionsCargoModelData::GetCountOfReservedDataForExpedition(const SerializableGuid& expedition,
                                                                            const SerializableGuid& segment,
                                                                            ItemId item) const {
    auto found = _expeditionsCargoDatas.find(expedition);
    return found != _expeditionsCargoDatas.end() ? found->second.TryGetReservedAmount(segment, item) : 0;
}

std::vector<CargoData>* ExpeditionsCargoModelData::GetExpeditionCargo(const SerializableGuid& expedition,
                                                                      const SerializableGuid& segment) {
    ExpeditionCargo* cargo = GetCargo(expedition);
    return cargo != nullptr ? cargo->TryGetSegmentCargo(segment) : nullptr;
}

// The pointer leads into the map itself, so changes through it are stored. Don't keep it past
// RemoveAllReservedData or a load, which drop entries.
ExpeditionCargo* ExpeditionsCargoModelData::GetCargo(const SerializableGuid& expedition) {
    auto found = _expeditionsCargoDatas.find(expedition);
    return found != _expeditionsCargoDatas.end() ? &found->second : nullptr;
}

void ExpeditionsCargoModelData::RemoveAllReservedData(const SerializableGuid& expedition,
                                                      const SerializableGuid& segment) {
    if (ExpeditionCargo* cargo = GetCargo(expedition)) cargo->ClearData(segment);
    _expeditionsCargoDatas.erase(expedition);
}

void ExpeditionsCargoModelData::ProvideUpdates() {
    std::vector<std::string> written;
    written.reserve(_expeditionsCargoDatas.size());
    for (const auto& [expedition, cargo] : _expeditionsCargoDatas) {
        // The keys are collected so that the second loop can tell which kept texts have been
        // replaced. If the player reserves again for an expedition whose old text was unreadable,
        // the new cargo is written and the old text is left out.
        written.push_back(KeyOf(expedition));
        AddTextUpdate(written.back(), cargo.ToJson(), true);
    }
    // A kept text gives way once the game has cargo of its own under that key.
    for (const auto& [key, text] : _keptTexts)
        if (std::find(written.begin(), written.end(), key) == written.end()) AddTextUpdate(key, text, true);
}

void ExpeditionsCargoModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _expeditionsCargoDatas.clear();
    _keptTexts.clear();
    std::vector<std::string> listed;
    // Without a collection no id is listed, so no cargo is parsed and every non-empty text under
    // the prefix ends up among the kept ones.
    if (_collection != nullptr)
        for (const SerializableGuid& id : _collection->ExpeditionsIds()) {
            std::string key;
            try {
                key = KeyOf(id);
            } catch (const std::exception&) {
                continue;  // an id that is no GUID has no key
            }
            // Listed before the text is parsed, so the second pass below leaves this key alone
            // whether or not parsing works.
            listed.push_back(key);
            const std::string text = data.GetString(key, std::string(), false);
            // No text means nothing was saved for this expedition; it gets an entry when something
            // is first reserved.
            if (text.empty() || _expeditionsCargoDatas.contains(id)) continue;
            try {
                _expeditionsCargoDatas.insert_or_assign(id, ExpeditionCargo::FromJson(text));
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(Brask::TextFormat::Format(UnreadableMessage, key, error.what()));
                _keptTexts.insert_or_assign(key, text);
            }
        }
    // Cargo of an expedition that is not listed any more is not read, but kept.
    const std::string_view prefix(KeyPrefix);
    for (const auto& [key, value] : data.GetPairs()) {
        // Other values of the group are passed over. A key shorter than the prefix simply compares
        // as different.
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        if (std::find(listed.begin(), listed.end(), key) != listed.end()) continue;
        const std::string text = data.GetString(key, std::string(), false);
        if (!text.empty()) _keptTexts.insert_or_assign(key, text);
    }
}

}  // namespace Tundralis::Gameplay
