#pragma once

#include <string>
#include <vector>

#include "items/IInventory.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"

namespace Tests {

// One add to an inventory: the item, the amount and the source it named.
struct Credit {
    Tundralis::ItemId id;
    int amount;
    std::string source;
    friend bool operator==(const Credit&, const Credit&) = default;
};

// An inventory that holds nothing and notes each add, in order.
class CreditsInventory : public Tundralis::IInventory {
public:
    void Add(Tundralis::ItemId id, int amount, const std::string& source) override { added.push_back({id, amount, source}); }
    void Remove(const Tundralis::ItemTypeAmountPair&, const std::string&) override {}
    int GetAmount(Tundralis::ItemId) const override { return 0; }
    std::vector<Credit> added;
};

}  // namespace Tests
