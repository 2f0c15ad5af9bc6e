// The craft group's saved texts (a workshop's record, a crafted count, a
// trader's handed-over list, a big crafter's slots), read from any text split
// at NUL bytes into those four values: what reads writes back to values that
// read as the same group, and nothing read holds a count below 1.
#include <string>
#include <string_view>
#include <vector>

#include "crafting/CraftModelData.h"
#include "crafting/CraftedItemsCountSerializable.h"
#include "crafting/TraderProgressSerializable.h"
#include "framework/save/ModelDataUpdates.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

using Tundralis::CraftModelData;

std::string Texts(const Brask::ModelDataUpdates& values) {
    std::string all;
    for (const auto& pair : values.GetPairs()) all += pair.first + "=" + pair.second.ToText() + "\n";
    return all;
}

// The group's records as the gathering writes them, without the idle
// workshops' empty texts: comparing these instead of a second gathering
// keeps an input's cost to the records it holds.
std::vector<std::string> Records(const CraftModelData& model) {
    std::vector<std::string> records;
    for (const auto& [workshop, record] : model.CraftingItems())
        records.push_back(std::to_string(static_cast<int>(workshop)) + CraftModelData::ToJson(record));
    for (const auto& [item, count] : model.CraftedCount())
        records.push_back(CraftModelData::ToJson(Tundralis::CraftedItemsCountSerializable{item, count}));
    for (const auto& [crafter, workshops] : model.TradersTradedWorkshops())
        records.push_back(CraftModelData::ToJson(Tundralis::TraderProgressSerializable{crafter, workshops}));
    for (const auto& [crafter, slots] : model.BigCraftersSlotsData())
        records.push_back(std::to_string(static_cast<int>(crafter)) + CraftModelData::ToJson(slots));
    return records;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::vector<std::string_view> parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 4);
    static const std::string keys[] = {CraftModelData::GetCraftingInProcessKey(Tundralis::WorkshopId::MechanicCraft_Nails),
                                CraftModelData::GetCraftedCountKey(Tundralis::ItemId::Nail),
                                CraftModelData::GetTraderProgressKey(Tundralis::CrafterId::MechanicTrade),
                                CraftModelData::GetBigCrafterSlotsDataKey(Tundralis::CrafterId::KitchenFood)};
    Brask::ModelDataUpdates values(Brask::DataGroupKey::CraftModel, Brask::Version());
    for (std::size_t i = 0; i < parts.size(); ++i) values.Add(keys[i], Brask::DataValue(std::string(parts[i])));

    CraftModelData read;
    read.ReadValues(values);
    read.SetIsLoaded(true);
    for (const auto& entry : read.CraftingItems())
        if (entry.second.Count() < 1) Fuzz::Check(false, "a record with a count below 1 was read", Texts(values));
    const Brask::ModelDataUpdates written = read.GatherUpdates();

    CraftModelData again;
    again.ReadValues(written);
    again.SetIsLoaded(true);
    if (Records(again) != Records(read)) Fuzz::Check(false, "the craft group does not read back", Texts(values));
    return 0;
}
