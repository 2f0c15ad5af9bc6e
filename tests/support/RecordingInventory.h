#pragma once

#include <map>
#include <string>
#include <vector>

#include "items/IInventory.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "spine/models/ModelBase.h"

namespace Tests {

// An inventory that holds what it is given and notes each add as
// "<item> <amount> <source>".
class RecordingInventory : public Tundralis::ModelBase, public Tundralis::IInventory {
public:
    void Add(Tundralis::ItemId id, int amount, const std::string& source) override {
        held[id] += amount;
        added.push_back(Tundralis::ItemIdText(id) + " " + std::to_string(amount) + " " + source);
    }
    void Remove(const Tundralis::ItemTypeAmountPair& pair, const std::string&) override { held[pair.Id()] -= pair.Amount(); }
    int GetAmount(Tundralis::ItemId id) const override {
        auto found = held.find(id);
        return found == held.end() ? 0 : found->second;
    }
    std::map<Tundralis::ItemId, int> held;
    std::vector<std::string> added;
};

}  // namespace Tests
