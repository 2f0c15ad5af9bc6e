/*
 * Turns the trader's three saved parts into JSON texts and back. On save, ProvideUpdates rebuilds
 * each text with its Append method and hands it over under its key; on load, OnDataLoaded empties
 * the members and passes each stored text to its Read method. An Append method and its Read method
 * share one JSON shape, so a change to one side has to be made in the other too. Unusable entries
 * are skipped one by one, so the rest of a record still loads.
 */
#include "upgrades/WeaponTraderModelData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "framework/EnumTraits.h"
#include "framework/save/DataKeysHelper.h"
#include "platform/core/JsonText.h"
#include "upgrades/SavedRecordJson.h"

namespace Tundralis {

namespace {

using J = SavedRecordJson;

// Matches the exact, case-sensitive member name and leaves result untouched when it returns false.
template <Brask::NamedEnum E>
bool TryParseMember(const nlohmann::json& value, E& result) {
    // Has to come first: get_ref throws when the value holds another type.
    if (!value.is_string()) return false;
    const std::string& name = value.get_ref<const std::string&>();
    for (const auto& member : Brask::EnumTraits<E>::Members) {
        if (member.name != name) continue;
        result = member.value;
        return true;
    }
    return false;
}

// Values named A and B give {"entries":["A","B"]}; an empty vector gives {"entries":[]}, which is
// still a full document and not an empty text.
template <Brask::NamedEnum E>
void AppendNames(std::string& out, const std::vector<E>& values) {
    out += "{\"entries\":[";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        Engine::JsonText::AppendString(out, Brask::EnumName(values[i]), Engine::JsonText::BrokenUtf8::PerSequence);
    }
    out += "]}";
}

template <Brask::NamedEnum E>
std::vector<E> ReadNames(const char* key, const std::string& text) {
    std::vector<E> values;
    J::Read(key, text, "a weapon trader record", [&values](const nlohmann::json& document) {
        for (const nlohmann::json& entry : J::Array(document, "entries")) {
            E value{};
            // A repeated name is kept once, at its first place, so the vector behaves as a set.
            if (TryParseMember(entry, value) && std::find(values.begin(), values.end(), value) == values.end())
                values.push_back(value);
        }
    });
    return values;
}

}  // namespace

void WeaponTraderModelData::AppendSeenUpgradesJson(std::string& out) const { AppendNames(out, _seenUpgradeWorkshops); }

void WeaponTraderModelData::AppendSeenSnipersJson(std::string& out) const { AppendNames(out, _seenSniperWorkshops); }

void WeaponTraderModelData::AppendAcquireOrderJson(std::string& out) const {
    out += "{\"entries\":[";
    bool first = true;
    for (const auto& entry : _weaponAcquireRegistry) {
        // The comma belongs to the opening of every entry but the first, so none trails after the
        // last one.
        out += first ? "{\"id\":" : ",{\"id\":";
        first = false;
        Engine::JsonText::AppendString(out, ItemIdName(entry.first), Engine::JsonText::BrokenUtf8::PerSequence);
        out += ",\"idx\":";
        Engine::JsonText::AppendInteger(out, entry.second);
        out += '}';
    }
    out += "],\"nextIndex\":";
    Engine::JsonText::AppendInteger(out, _nextAcquireIndex);
    out += '}';
}

void WeaponTraderModelData::ReadSeenUpgrades(const std::string& text) {
    _seenUpgradeWorkshops = ReadNames<WorkshopId>("SeenWeaponUpgrades", text);
}

void WeaponTraderModelData::ReadSeenSnipers(const std::string& text) {
    _seenSniperWorkshops = ReadNames<ItemId>("SeenSniperNotifications", text);
}

void WeaponTraderModelData::ReadAcquireOrder(const std::string& text) {
    // This returns before the clear below, so on an empty text the registry keeps what it held;
    // OnDataLoaded has already emptied it by then.
    if (text.empty()) return;
    _weaponAcquireRegistry.clear();
    _nextAcquireIndex = 0;
    int savedNext = 0;
    J::Read("WeaponAcquireOrder", text, "a weapon trader record", [&](const nlohmann::json& document) {
        for (const nlohmann::json& entry : J::Array(document, "entries")) {
            ItemId item{};
            // Each test guards the next one: looking up a missing key in a const JSON object is
            // undefined, hence contains before the brackets.
            if (!entry.is_object() || !entry.contains("id") || !TryParseMember(entry["id"], item)) continue;
            const nlohmann::json& index = entry.contains("idx") ? entry["idx"] : nlohmann::json();
            // An entry without a number for its index is dropped with it.
            if (!index.is_number_integer()) continue;
            // An id listed twice ends up with its later index.
            _weaponAcquireRegistry.insert_or_assign(item, J::Int(index));
        }
        savedNext = J::Int(document, "nextIndex");
    });
    // The counter never starts below the number of weapons kept: with three entries a saved 1
    // becomes 3, while a saved 7 stays 7.
    _nextAcquireIndex = std::max(savedNext, static_cast<int>(_weaponAcquireRegistry.size()));
}

void WeaponTraderModelData::ProvideUpdates() {
    using Brask::DataKeysHelper;
    _seenUpgradesText.clear();
    AppendSeenUpgradesJson(_seenUpgradesText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::SeenWeaponUpgrades), _seenUpgradesText, false);
    _seenSnipersText.clear();
    AppendSeenSnipersJson(_seenSnipersText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::SeenSniperNotifications), _seenSnipersText,
                  false);
    _acquireOrderText.clear();
    AppendAcquireOrderJson(_acquireOrderText);
    AddTextUpdate(DataKeysHelper::SimpleKeyToString(Brask::SimpleDataKey::WeaponAcquireOrder), _acquireOrderText,
                  false);
}

void WeaponTraderModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _seenUpgradeWorkshops.clear();
    _seenSniperWorkshops.clear();
    _weaponAcquireRegistry.clear();
    _nextAcquireIndex = 0;
    ReadSeenUpgrades(data.GetString(Brask::SimpleDataKey::SeenWeaponUpgrades, std::string(), false));
    ReadSeenSnipers(data.GetString(Brask::SimpleDataKey::SeenSniperNotifications, std::string(), false));
    ReadAcquireOrder(data.GetString(Brask::SimpleDataKey::WeaponAcquireOrder, std::string(), false));
}

}  // namespace Tundralis
