#pragma once

#include <optional>
#include <string>
#include <vector>

#include "items/ItemCategory.h"
#include "items/ItemTypeAmountPair.h"
#include "items/rewards/ResourceType.h"

namespace Tundralis {

class ICraftSettings;
class IResourcesPool;
class InventoryModel;
class ItemsSettings;
class RewardsSerializable;
class ScenesModel;
class SettingsModel;

// A designer-defined grant of items. Its items are fixed when it is built
// (drawn once for the random kinds, or taken from a saved record) and never
// change; Apply grants them each time it is called, so the owner guards
// against a second claim.
class Reward {
public:
    // What a reward is built with; only the inventory is required.
    struct Context {
        InventoryModel* inventoryModel = nullptr;
        SettingsModel* settingsModel = nullptr;
        ScenesModel* scenesModel = nullptr;
        const ItemsSettings* items = nullptr;
        const ICraftSettings* craft = nullptr;
        const IResourcesPool* resourcePool = nullptr;
    };

    virtual ~Reward() = default;
    Reward(const Reward&) = delete;
    Reward& operator=(const Reward&) = delete;

    int Id() const { return _id; }
    const std::vector<ItemTypeAmountPair>& GetItems() const { return _rewardItems; }

    // Equipment becomes one new equipped piece whatever the amount; every
    // other item is added to the inventory. Pairs without a catalogue entry
    // are skipped after the catalogue's message.
    void Apply(const std::string& resourceMovementSource);

protected:
    Reward(int id, const Context& context);

    // Takes the saved items when the record has a list; otherwise draws them now.
    void Build(const RewardsSerializable* serialized);
    virtual std::vector<ItemTypeAmountPair> Generate() = 0;

    // The catalogue's ids of the category in catalogue order, through the
    // filter when given; resources also need to be in the pool.
    std::vector<ItemId> CategoryCandidates(ItemCategory category, std::optional<ResourceType> filter) const;
    static void LogNoCandidate();

    Context _context;

private:
    int _id;
    std::vector<ItemTypeAmountPair> _rewardItems;
};

}  // namespace Tundralis
