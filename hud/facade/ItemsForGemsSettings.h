#pragma once

#include <optional>
#include <unordered_map>

#include <nlohmann/json_fwd.hpp>

#include "items/ItemId.h"

namespace Tundralis::UI {

// The remote "itemsForGems" table: an item's worth in gems (a fraction per
// unit). Entries naming no known item are skipped.
class ItemsForGemsSettings {
public:
    // The item's gems offer; none when the shop does not sell it for gems.
    std::optional<float> Get(ItemId item) const;
    size_t Count() const { return _values.size(); }

    friend void ReadJson(const nlohmann::json& json, ItemsForGemsSettings& settings);

private:
    std::unordered_map<ItemId, float> _values;
};

}  // namespace Tundralis::UI
