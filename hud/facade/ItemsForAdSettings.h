#pragma once

#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "items/ItemId.h"

namespace Tundralis::UI {

// The remote "itemsForAd" table: how many of an item one rewarded advert
// grants. Entries naming no known item are skipped.
class ItemsForAdSettings {
public:
    // 0 when the item is not listed.
    int GetAmount(ItemId item) const;
    size_t Count() const { return _amounts.size(); }

    friend void ReadJson(const nlohmann::json& json, ItemsForAdSettings& settings);

private:
    std::unordered_map<ItemId, int> _amounts;
};

}  // namespace Tundralis::UI
