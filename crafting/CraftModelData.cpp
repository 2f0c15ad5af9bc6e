/*
 * Turns the four craft tables into compact JSON texts, one per key, and rebuilds them from such
 * texts. Gathering gives every workshop an update, idle ones included, while counts, traders and
 * slot lists get one per present entry. Loading empties the tables, then asks for the key of every
 * enum member, since it cannot know which were saved. Writers and readers agree on field names
 * only through their string literals, so a renamed field must change on both sides.
 */
#include "crafting/CraftModelData.h"

#include <functional>
#include <iterator>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/IModelDataUpdates.h"
#include "framework/save/SavedRecordReader.h"

namespace Tundralis {

namespace {

using Brask::CompositeDataKey;
using Brask::DataKeysHelper;

using Reader = Brask::SavedRecordReader;
using NotRecord = Reader::NotRecord;

CraftingItemSerializable ReadRecord(const nlohmann::json& document) {
    const ItemId item = Reader::Enum<ItemId>(document, "_itemId");
    const int count = Reader::Int(document, "_count");
    if (count < 1) throw NotRecord("'_count' is below 1");
    const std::int64_t doneTime = Reader::Long(document, "_craftDoneTime");
    std::vector<ItemTypeAmountPair> spend;
    for (const nlohmann::json& entry : Reader::Array(document, "_itemsToSpendOnClaim"))
        spend.emplace_back(Reader::Enum<ItemId>(entry, "_id"), Reader::Int(entry, "_amount"));
    return CraftingItemSerializable(item, count, doneTime, std::move(spend));
}

// Zero passes here, unlike in a craft record, where the count must be at least 1.
CraftedItemsCountSerializable ReadCraftedCount(const nlohmann::json& document) {
    CraftedItemsCountSerializable record{Reader::Enum<ItemId>(document, "_itemId"), Reader::Int(document, "_count")};
    if (record._count < 0) throw NotRecord("'_count' is below 0");
    return record;
}

// One bad id throws and so discards the trader's whole list; accepted ids keep their saved order,
// and duplicates are not removed.
TraderProgressSerializable ReadTraderProgress(const nlohmann::json& document) {
    TraderProgressSerializable record;
    record._crafterId = Reader::Enum<CrafterId>(document, "_crafterId");
    for (const nlohmann::json& id : Reader::Array(document, "_tradedWorkshopIds")) {
        if (!id.is_number_integer()) throw NotRecord("a traded workshop is no integer");
        const auto workshop = static_cast<WorkshopId>(id.get<std::int64_t>());
        // The 64-bit number is compared with the converted id before the lookup, so a value
        // narrowed by the cast is refused: with a 32-bit enum, 4294967297 would become 1 and pass
        // as that workshop if 1 is defined.
        if (id.get<std::int64_t>() != static_cast<int>(workshop) || !Brask::IsDefined(workshop))
            throw NotRecord("a traded workshop names no WorkshopId");
        record._tradedWorkshopIds.push_back(workshop);
    }
    return record;
}

// A saved text that is no such record is logged naming its key and skipped.
void ReadValue(const std::string& key, const std::string& text, const std::function<void(const nlohmann::json&)>& read) {
    Reader::Read(key, text, "a craft record", read, "it is skipped");
}

// The id is written as its plain decimal number, so id 12 gives the prefix text followed by 12.
// Saved records are found by that number: giving an enum member another value would detach it from
// its earlier saves.
std::string Key(CompositeDataKey prefix, int id) {
    return DataKeysHelper::CompositeKeyToString(prefix) + std::to_string(id);
}

// Every workshop's record key in member order, made once: each gathering
// re-adds all of them, and the first one after a new game adds them all.
const std::vector<std::string>& WorkshopKeys() {
    // Callers walk the enum members and this list side by side with one running index, so position
    // n must stay the key of the nth member.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> made;
        made.reserve(std::size(Brask::EnumTraits<WorkshopId>::Members));
        for (const auto& member : Brask::EnumTraits<WorkshopId>::Members)
            made.push_back(Key(CompositeDataKey::Workshop_, static_cast<int>(member.value)));
        return made;
    }();
    return keys;
}

}  // namespace

std::string CraftModelData::GetCraftingInProcessKey(WorkshopId workshop) {
    return Key(CompositeDataKey::Workshop_, static_cast<int>(workshop));
}
std::string CraftModelData::GetCraftedCountKey(ItemId item) {
    return Key(CompositeDataKey::Crafted_, static_cast<int>(item));
}
std::string CraftModelData::GetTraderProgressKey(CrafterId crafter) {
    return Key(CompositeDataKey::TraderProgress_, static_cast<int>(crafter));
}
std::string CraftModelData::GetBigCrafterSlotsDataKey(CrafterId crafter) {
    return Key(CompositeDataKey::BigCrafterSlots_, static_cast<int>(crafter));
}

// Each value is an integer, so joining the text by hand needs no escaping. Item 5, count 2, done
// time 900 and one spend pair of item 7, amount 3 give
// {"_itemId":5,"_count":2,"_craftDoneTime":900,"_itemsToSpendOnClaim":[{"_id":7,"_amount":3}]}.
std::string CraftModelData::ToJson(const CraftingItemSerializable& record) {
    std::string text = "{\"_itemId\":" + std::to_string(static_cast<int>(record.ItemId())) +
                       ",\"_count\":" + std::to_string(record.Count()) +
                       ",\"_craftDoneTime\":" + std::to_string(record.CraftDoneTime()) + ",\"_itemsToSpendOnClaim\":[";
    bool first = true;
    for (const ItemTypeAmountPair& pair : record.ItemsToSpendOnClaim()) {
        if (!first) text += ',';
        first = false;
        text += "{\"_id\":" + std::to_string(static_cast<int>(pair.Id())) + ",\"_amount\":" +
                std::to_string(pair.Amount()) + "}";
    }
    return text + "]}";
}

std::string CraftModelData::ToJson(const CraftedItemsCountSerializable& record) {
    return "{\"_itemId\":" + std::to_string(static_cast<int>(record._itemId)) + ",\"_count\":" +
           std::to_string(record._count) + "}";
}

std::string CraftModelData::ToJson(const TraderProgressSerializable& record) {
    std::string text =
        "{\"_crafterId\":" + std::to_string(static_cast<int>(record._crafterId)) + ",\"_tradedWorkshopIds\":[";
    const std::vector<WorkshopId>& workshops = record._tradedWorkshopIds;
    for (size_t i = 0; i < workshops.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(static_cast<int>(workshops[i]));
    }
    return text + "]}";
}

// The state is stored as its number. No slot may be NotActive when this is written, since loading
// refuses such an entry and with it the crafter's whole list.
std::string CraftModelData::ToJson(const BigCrafterSlotsDataSerializable& slots) {
    std::string text = "{\"_slots\":[";
    for (size_t i = 0; i < slots._slots.size(); ++i) {
        const BigCrafterSlotDataSerializable& slot = slots._slots[i];
        if (i > 0) text += ',';
        text += "{\"_workshopId\":" + std::to_string(static_cast<int>(slot.WorkshopId())) +
                ",\"_craftStartTime\":" + std::to_string(slot.CraftStartTime()) +
                ",\"_state\":" + std::to_string(static_cast<int>(slot.State())) + "}";
    }
    return text + "]}";
}

// An idle workshop must still get its update: without it, the text of a record since removed from
// the table would stay under the key.
void CraftModelData::ProvideUpdates() {
    const std::vector<std::string>& keys = WorkshopKeys();
    std::size_t at = 0;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        // An idle workshop's empty text is re-added without a value made for it.
        const std::string& key = keys[at++];
        auto record = _craftingItems.find(member.value);
        // True only while RegisterKnownKeys has not run. This method leaves the flag alone, so
        // until then every gathering asks for registration again.
        const bool registerKey = !_workshopKeysRegistered;
        if (record == _craftingItems.end()) AddTextUpdate(key, std::string_view(), registerKey);
        else AddTextUpdate(key, ToJson(record->second), registerKey);
    }
    for (const auto& entry : _craftedCount)
        AddUpdate(GetCraftedCountKey(entry.first),
                  Brask::DataValue(ToJson(CraftedItemsCountSerializable{entry.first, entry.second})), true);
    for (const auto& entry : _tradersTradedWorkshops)
        AddUpdate(GetTraderProgressKey(entry.first),
                  Brask::DataValue(ToJson(TraderProgressSerializable{entry.first, entry.second})), true);
    for (const auto& entry : _bigCraftersSlotsData)
        AddUpdate(GetBigCrafterSlotsDataKey(entry.first), Brask::DataValue(ToJson(entry.second)), true);
}

void CraftModelData::RegisterKnownKeys() {
    const std::vector<std::string>& keys = WorkshopKeys();
    // Room is counted as one value per workshop plus one per present entry: 300 workshops, 10
    // counts, 2 traders and 1 slot list reserve 313.
    ReserveUpdates(keys.size() + _craftedCount.size() + _tradersTradedWorkshops.size() + _bigCraftersSlotsData.size());
    for (const std::string& key : keys) RegisterKey(key);
    _workshopKeysRegistered = true;
    // An idle workshop's empty text is held from now on, in the gathering's
    // order: a new game's first gathering (in the first save-all's frame)
    // then finds each of them where it stands instead of adding hundreds.
    // The values are the ones that gathering would add; the store gets them
    // with it, so the saved bytes are the same.
    std::size_t at = 0;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        const std::string& key = keys[at++];
        // Workshops with a record are left to the gathering, which writes their text. The key is
        // fetched before this test so that the index advances for skipped workshops too.
        if (!_craftingItems.contains(member.value)) AddTextUpdate(key, std::string_view(), false);
    }
}

// Emptying first means that a key without a readable record ends up without an entry instead of
// keeping the one from before the load.
void CraftModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _craftingItems.clear();
    _craftedCount.clear();
    _tradersTradedWorkshops.clear();
    _bigCraftersSlotsData.clear();
    const std::vector<std::string>& keys = WorkshopKeys();
    std::size_t at = 0;
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        const std::string& key = keys[at++];
        // The text holds no workshop id, so the entry is filed under the member whose key was
        // asked for.
        ReadValue(key, data.GetString(key, std::string(), false), [this, &member](const nlohmann::json& document) {
            _craftingItems.insert_or_assign(member.value, ReadRecord(document));
        });
    }
    for (const auto& member : Brask::EnumTraits<ItemId>::Members) {
        const std::string key = GetCraftedCountKey(member.value);
        // Here the id inside the text decides the entry, not the key it was read from; if two
        // texts name the same item, the later one replaces the count.
        ReadValue(key, data.GetString(key, std::string(), false), [this](const nlohmann::json& document) {
            const CraftedItemsCountSerializable record = ReadCraftedCount(document);
            _craftedCount.insert_or_assign(record._itemId, record._count);
        });
    }
    for (const auto& member : Brask::EnumTraits<CrafterId>::Members) {
        const std::string key = GetTraderProgressKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this](const nlohmann::json& document) {
            TraderProgressSerializable record = ReadTraderProgress(document);
            _tradersTradedWorkshops.insert_or_assign(record._crafterId, std::move(record._tradedWorkshopIds));
        });
    }
    for (const auto& member : Brask::EnumTraits<CrafterId>::Members) {
        const std::string key = GetBigCrafterSlotsDataKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this, &member](const nlohmann::json& document) {
            // The list is collected locally and stored after the last entry has passed, so one bad
            // slot leaves the crafter with no list rather than a shortened one with shifted
            // indices.
            BigCrafterSlotsDataSerializable slots;
            for (const nlohmann::json& entry : Reader::Array(document, "_slots")) {
                const SlotState state = Reader::Enum<SlotState>(entry, "_state");
                if (state == SlotState::NotActive) throw NotRecord("'_state' is no stored slot state");
                slots._slots.emplace_back(Reader::Enum<WorkshopId>(entry, "_workshopId"),
                                          Reader::Long(entry, "_craftStartTime"), state);
            }
            _bigCraftersSlotsData.insert_or_assign(member.value, std::move(slots));
        });
    }
}

}  // namespace Tundralis
