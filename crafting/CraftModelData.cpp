#include "crafting/CraftModelData.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/BraskLogger.h"
#include "framework/save/DataKeysHelper.h"
#include "framework/save/IModelDataUpdates.h"
#include "platform/core/UntrustedJson.h"

namespace Tundralis {

namespace {

using Brask::CompositeDataKey;
using Brask::DataKeysHelper;

struct NotRecord : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const nlohmann::json& Member(const nlohmann::json& object, const char* name) {
    if (!object.is_object()) throw NotRecord("an entry is no object");
    auto found = object.find(name);
    if (found == object.end()) throw NotRecord(std::string("'") + name + "' is missing");
    return *found;
}

std::int64_t LongMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_number_integer()) throw NotRecord(std::string("'") + name + "' is no integer");
    if (value.is_number_unsigned() &&
        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        throw NotRecord(std::string("'") + name + "' is out of range");
    return value.get<std::int64_t>();
}

int IntMember(const nlohmann::json& object, const char* name) {
    const std::int64_t number = LongMember(object, name);
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        throw NotRecord(std::string("'") + name + "' is out of range");
    return static_cast<int>(number);
}

template <Brask::NamedEnum E>
E EnumMember(const nlohmann::json& object, const char* name) {
    const auto value = static_cast<E>(IntMember(object, name));
    if (!Brask::IsDefined(value)) throw NotRecord(std::string("'") + name + "' names no " +
                                                  std::string(Brask::EnumTraits<E>::Name));
    return value;
}

const nlohmann::json& ArrayMember(const nlohmann::json& object, const char* name) {
    const nlohmann::json& value = Member(object, name);
    if (!value.is_array()) throw NotRecord(std::string("'") + name + "' is no list");
    return value;
}

CraftingItemSerializable ReadRecord(const nlohmann::json& document) {
    const ItemId item = EnumMember<ItemId>(document, "_itemId");
    const int count = IntMember(document, "_count");
    if (count < 1) throw NotRecord("'_count' is below 1");
    const std::int64_t doneTime = LongMember(document, "_craftDoneTime");
    std::vector<ItemTypeAmountPair> spend;
    for (const nlohmann::json& entry : ArrayMember(document, "_itemsToSpendOnClaim"))
        spend.emplace_back(EnumMember<ItemId>(entry, "_id"), IntMember(entry, "_amount"));
    return CraftingItemSerializable(item, count, doneTime, std::move(spend));
}

// Parses a saved text and hands it to `read`; a text that is no such record is
// logged naming its key and skipped.
template <typename Read>
void ReadValue(const std::string& key, const std::string& text, Read read) {
    if (text.empty()) return;
    nlohmann::json document;
    std::string reason;
    if (auto failure = Engine::UntrustedJson::Parse(text, document)) {
        reason = *failure;
    } else {
        try {
            read(document);
            return;
        } catch (const std::exception& error) {
            reason = error.what();
        }
    }
    Brask::BraskLogger::LogError("Saved " + key + " is not a craft record (" + reason + "); it is skipped");
}

std::string Key(CompositeDataKey prefix, int id) {
    return DataKeysHelper::CompositeKeyToString(prefix) + std::to_string(id);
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

std::string CraftModelData::CraftedCountJson(ItemId item, int count) {
    return "{\"_itemId\":" + std::to_string(static_cast<int>(item)) + ",\"_count\":" + std::to_string(count) + "}";
}

std::string CraftModelData::TraderProgressJson(CrafterId crafter, const std::vector<WorkshopId>& workshops) {
    std::string text = "{\"_crafterId\":" + std::to_string(static_cast<int>(crafter)) + ",\"_tradedWorkshopIds\":[";
    for (size_t i = 0; i < workshops.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(static_cast<int>(workshops[i]));
    }
    return text + "]}";
}

std::string CraftModelData::SlotsJson(const BigCrafterSlotsDataSerializable& slots) {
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

void CraftModelData::ProvideUpdates() {
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        auto record = _craftingItems.find(member.value);
        AddUpdate(GetCraftingInProcessKey(member.value),
                  Brask::DataValue(record == _craftingItems.end() ? std::string() : ToJson(record->second)), true);
    }
    for (const auto& entry : _craftedCount)
        AddUpdate(GetCraftedCountKey(entry.first), Brask::DataValue(CraftedCountJson(entry.first, entry.second)), true);
    for (const auto& entry : _tradersTradedWorkshops)
        AddUpdate(GetTraderProgressKey(entry.first), Brask::DataValue(TraderProgressJson(entry.first, entry.second)),
                  true);
    for (const auto& entry : _bigCraftersSlotsData)
        AddUpdate(GetBigCrafterSlotsDataKey(entry.first), Brask::DataValue(SlotsJson(entry.second)), true);
}

void CraftModelData::OnDataLoaded(const Brask::IModelDataUpdates& data) {
    _craftingItems.clear();
    _craftedCount.clear();
    _tradersTradedWorkshops.clear();
    _bigCraftersSlotsData.clear();
    for (const auto& member : Brask::EnumTraits<WorkshopId>::Members) {
        const std::string key = GetCraftingInProcessKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this, &member](const nlohmann::json& document) {
            _craftingItems.insert_or_assign(member.value, ReadRecord(document));
        });
    }
    for (const auto& member : Brask::EnumTraits<ItemId>::Members) {
        const std::string key = GetCraftedCountKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this](const nlohmann::json& document) {
            const ItemId item = EnumMember<ItemId>(document, "_itemId");
            const int count = IntMember(document, "_count");
            if (count < 0) throw NotRecord("'_count' is below 0");
            _craftedCount.insert_or_assign(item, count);
        });
    }
    for (const auto& member : Brask::EnumTraits<CrafterId>::Members) {
        const std::string key = GetTraderProgressKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this](const nlohmann::json& document) {
            const CrafterId crafter = EnumMember<CrafterId>(document, "_crafterId");
            std::vector<WorkshopId> workshops;
            for (const nlohmann::json& id : ArrayMember(document, "_tradedWorkshopIds")) {
                if (!id.is_number_integer()) throw NotRecord("a traded workshop is no integer");
                const auto workshop = static_cast<WorkshopId>(id.get<std::int64_t>());
                if (id.get<std::int64_t>() != static_cast<int>(workshop) || !Brask::IsDefined(workshop))
                    throw NotRecord("a traded workshop names no WorkshopId");
                workshops.push_back(workshop);
            }
            _tradersTradedWorkshops.insert_or_assign(crafter, std::move(workshops));
        });
    }
    for (const auto& member : Brask::EnumTraits<CrafterId>::Members) {
        const std::string key = GetBigCrafterSlotsDataKey(member.value);
        ReadValue(key, data.GetString(key, std::string(), false), [this, &member](const nlohmann::json& document) {
            BigCrafterSlotsDataSerializable slots;
            for (const nlohmann::json& entry : ArrayMember(document, "_slots")) {
                const SlotState state = EnumMember<SlotState>(entry, "_state");
                if (state == SlotState::NotActive) throw NotRecord("'_state' is no stored slot state");
                slots._slots.emplace_back(EnumMember<WorkshopId>(entry, "_workshopId"),
                                          LongMember(entry, "_craftStartTime"), state);
            }
            _bigCraftersSlotsData.insert_or_assign(member.value, std::move(slots));
        });
    }
}

}  // namespace Tundralis
