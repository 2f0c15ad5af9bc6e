// The craft group's saved texts (a workshop's record, a crafted count, a
// trader's handed-over list, a big crafter's slots), read from any text split
// at NUL bytes into those four values: what reads writes back to values that
// read as the same group, and nothing read holds a count below 1.
#include <string>
#include <vector>

#include "crafting/CraftModelData.h"
#include "framework/save/ModelDataUpdates.h"
#include "fuzz/support/FuzzSupport.h"

namespace {

using Tundralis::CraftModelData;

std::string Texts(const Brask::ModelDataUpdates& values) {
    std::string all;
    for (const auto& pair : values.GetPairs()) all += pair.first + "=" + pair.second.ToText() + "\n";
    return all;
}

}  // namespace

FUZZ_TARGET(data, size) {
    const std::vector<std::string_view> parts = Fuzz::SplitAtNul(Fuzz::Text(data, size), 4);
    const std::string keys[] = {CraftModelData::GetCraftingInProcessKey(Tundralis::WorkshopId::MechanicCraft_Nails),
                                CraftModelData::GetCraftedCountKey(Tundralis::ItemId::Nail),
                                CraftModelData::GetTraderProgressKey(Tundralis::CrafterId::MechanicTrade),
                                CraftModelData::GetBigCrafterSlotsDataKey(Tundralis::CrafterId::KitchenFood)};
    Brask::ModelDataUpdates values(Brask::DataGroupKey::CraftModel, Brask::Version());
    for (std::size_t i = 0; i < parts.size(); ++i) values.Add(keys[i], Brask::DataValue(std::string(parts[i])));

    CraftModelData read;
    read.ReadValues(values);
    read.SetIsLoaded(true);
    for (const auto& entry : read.CraftingItems())
        Fuzz::Check(entry.second.Count() >= 1, "a record with a count below 1 was read", Texts(values));
    const Brask::ModelDataUpdates written = read.GatherUpdates();

    CraftModelData again;
    again.ReadValues(written);
    again.SetIsLoaded(true);
    Fuzz::Check(Texts(again.GatherUpdates()) == Texts(written), "the craft group does not read back", Texts(values));
    return 0;
}
