/*
 * Turns the saved group into one integer and three JSON texts, and back again. ProvideUpdates
 * builds the texts through the Append methods and queues them under their keys, and OnDataLoaded
 * passes the texts from the same keys to the Read methods. Owned items and seen workshops are
 * stored as enum numbers, but the acquire order stores item names, so renumbering an enum changes
 * the meaning of the first two and renaming an item affects the third.
 */
#include "upgrades/BaseLevelUpgradesModelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"
#include "upgrades/SavedRecordJson.h"

namespace Tundralis {

namespace {

using J = SavedRecordJson;

// Builds the object by hand: ids 3 and 7 under the field _x append {"_x":[3,7]}, and an empty list
// appends {"_x":[]}. The field name is written without escaping, so it must hold no quotes or
// backslashes.
template <typename E>
void AppendIdList(std::string& out, const char* field, const std::vector<E>& ids) {
    out += "{\"";
    out += field;
    out += "\":[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) out += ',';
        Engine::JsonText::AppendInteger(out, static_cast<int>(ids[i]));
    }
    out += "]}";
}

// Lets the three Json methods return a new string while the format itself is kept only in the
// matching Append methods.
template <typename Append>
std::string Written(Append append) {
    std::string text;
    append(text);
    return text;
}

// The ids under `field`; one that names no member is logged and skipped.
template <Brask::NamedEnum E>
std::vector<E> ReadIdList(const char* key, const char* field, const std::string& text, bool unique) {
    // Declared outside the lambda, so a document rejected before its array is reached yields an
    // empty list.
    std::vector<E> ids;
    J::Read(key, text, "a base-level upgrades record", [&](const nlohmann::json& document) {
        for (const nlohmann::json& value : J::Array(document, field)) {
            // Caught per entry: an exception leaving the loop would also lose the valid ids that
            // follow the bad one.
            try {
                const auto id = static_cast<E>(J::Int(value));
                if (!Brask::IsDefined(id)) throw J::NotRecord("a value names no " + std::string(Brask::EnumTraits<E>::Name));
                // With unique set, the first occurrence keeps its place and later ones are dropped
                // without a log, so 4, 4, 9 becomes 4, 9.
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

std::string BaseLevelUpgradesModelData::OwnedJson() const {
    return Written([this](std::string& out) { AppendOwnedJson(out); });
}
std::string BaseLevelUpgradesModelData::SeenJson() const {
    return Written([this](std::string& out) { AppendSeenJson(out); });
}
std::string BaseLevelUpgradesModelData::AcquireOrderJson() const {
    return Written([this](std::string& out) { AppendAcquireOrderJson(out); });
}

void BaseLevelUpgradesModelData::AppendOwnedJson(std::string& out) const {
    AppendIdList(out, "_ownedBaseLevelUpgrades", _ownedBaseLevelUpgrades);
}
void BaseLevelUpgradesModelData::AppendSeenJson(std::string& out) const {
    AppendIdList(out, "_seenBaseLevelUpgradeWorkshops", _seenBaseLevelUpgradeWorkshops);
}

// One item named A with index 2 and a counter of 3 gives
// {"_entries":[{"_id":"A","_idx":2}],"_nextIndex":3}. The counter is saved beside the entries
// because it can be higher than their number.
void BaseLevelUpgradesModelData::AppendAcquireOrderJson(std::string& out) const {
    out += "{\"_entries\":[";
    bool first = true;
    for (const auto& entry : _baseLevelUpgradeAcquireRegistry) {
        out += first ? "{\"_id\":" : ",{\"_id\":";
        first = false;
        Engine::JsonText::AppendString(out, ItemIdName(entry.first), Engine::JsonText::BrokenUtf8::PerSequence);
        out += ",\"_idx\":";
        Engine::JsonText::AppendInteger(out, entry.second);
        out += '}';
    }
    out += "],\"_nextIndex\":";
    Engine::JsonText::AppendInteger(out, _nextAcquireIndex);
    out += '}';
}

void BaseLevelUpgradesModelData::ReadOwned(const std::string& text) {
    // Passes false for unique, so an item saved twice is loaded twice; the seen workshops below
    // pass true.
    _ownedBaseLevelUpgrades = ReadIdList<ItemId>("OwnedBaseLevelUpgrades", "_ownedBaseLevelUpgrades", text, false);
}

void BaseLevelUpgradesModelData::ReadSeen(const std::string& text) {
    _seenBaseLevelUpgradeWorkshops =
        ReadIdList<WorkshopId>("SeenBaseLevelUpgradeWorkshops", "_seenBaseLevelUpgradeWorkshops", text, true);
}

void BaseLevelUpgradesModelData::ReadAcquireOrder(const std::string& text) {
    // Both members are reset before parsing, so a text that fails leaves no entries or counter
    // from an earlier load.
    _baseLevelUpgradeAcquireRegistry.clear();
    _nextAcquireIndex = 0;
    int savedNext = 0;
    J::Read("BaseLevelUpgradeAcquireOrder", text, "a base-level upgrades record", [&](const nlohmann::json& document) {
        for (const nlohmann::json& entry : J::Array(document, "_entries")) {
            // The key is tested before it is read because operator[] on a const JSON object has
            // undefined behaviour when the key is absent.
            const nlohmann::json* id = entry.is_object() && entry.contains("_id") ? &entry["_id"] : nullptr;
            ItemId item{};
            // An entry whose name is no item is dropped; the rest stay.
            if (id == nullptr || !id->is_string() || !TryParseItemId(id->get<std::string>(), item) ||
                !Brask::IsDefined(item))
                continue;
            try {
                // The index is read before the insert, so a bad one adds nothing. If an item
                // appears twice, the later index replaces the earlier.
                _baseLevelUpgradeAcquireRegistry.insert_or_assign(item, J::Int(entry, "_idx"));
            } catch (const std::exception& error) {
                Brask::BraskLogger::LogError(std::string("Saved BaseLevelUpgradeAcquireOrder skips an entry (") +
                                             error.what() + ")");
            }
        }
        // Read after the entries, which go straight into the member: if this field is unreadable
        // they stay and savedNext remains 0.
        savedNext = J::Int(document, "_nextIndex");
    });
    // The counter never starts below the number of loaded entries: three entries with a saved 0
    // give 3, while three entries with a saved 5 keep 5.
    _nextAcquireIndex = std::max(savedNext, static_cast<int>(_baseLevelUpgradeAcquireRegistry.size()));
}

void BaseLevelUpgradesModelData::ProvideUpdates() {
    AddUpdate(Brask::SimpleDataKey::LastAppliedBaseLevel, Brask::DataValue(_lastAppliedBaseLevel));
    using Brask::DataKeysHelper;
    // The Append methods add to the end of the buffer, so each buffer must be emptied first or a
    // second save would repeat the previous text in front of the new one.
    _ownedText.clear();
    AppendOwnedJson(_ownedText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::OwnedBaseLevelUpgrades), _ownedText, false);
    _seenText.clear();
    AppendSeenJson(_seenText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::SeenBaseLevelUpgradeWorkshops), _seenText,
                  false);
    _acquireOrderText.clear();
    AppendAcquireOrderJson(_acquireOrderText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::BaseLevelUpgradeAcquireOrder),
                  _acquireOrderText, false);
}

void BaseLevelUpgradesModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    // These four keys mirror those in ProvideUpdates; a new saved field has to be added in both
    // methods or it will not survive a reload.
    _lastAppliedBaseLevel = data.GetInt(Brask::SimpleDataKey::LastAppliedBaseLevel, 0, false);
    ReadOwned(data.GetString(Brask::SimpleDataKey::OwnedBaseLevelUpgrades, std::string(), false));
    ReadSeen(data.GetString(Brask::SimpleDataKey::SeenBaseLevelUpgradeWorkshops, std::string(), false));
    ReadAcquireOrder(data.GetString(Brask::SimpleDataKey::BaseLevelUpgradeAcquireOrder, std::string(), false));
}

}  // namespace Tundralis
