/*
 * Holds what the reward kinds share. A derived constructor calls Build, which takes the saved
 * items or asks the kind's Generate for them; the category kinds get their choices from
 * CategoryCandidates. Apply later hands the stored pairs to the inventory without drawing again.
 */
#include "items/rewards/Reward.h"

#include "framework/TextFormat.h"
#include "items/IEquipmentCreator.h"
#include "items/ItemsLog.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/rewards/ICraftSettings.h"
#include "items/rewards/IResourcesPool.h"
#include "items/rewards/RewardsSerializable.h"

namespace Tundralis {

// The context is copied but its pointers are not owned: the inventory and catalogue must still
// exist when Apply runs.
Reward::Reward(int id, const Context& context) : _context(context), _id(id) {}

// Call this from the derived constructor, not from Reward's, where the pure virtual Generate has
// no override yet. A saved list that is present but empty counts as saved, so nothing is redrawn.
void Reward::Build(const RewardsSerializable* serialized) {
    if (serialized != nullptr && serialized->Items().has_value())
        _rewardItems = *serialized->Items();
    else
        _rewardItems = Generate();
}

std::vector<ItemId> Reward::CategoryCandidates(ItemCategory category, std::optional<ResourceType> filter) const {
    std::vector<ItemId> candidates;
    if (_context.items == nullptr) return candidates;
    for (const ItemSettings* settings : _context.items->All()) {
        if (settings == nullptr || settings->Category() != category) continue;
        const ItemId id = settings->Id();
        if (filter.has_value() && *filter != ResourceType::Any) {
            // Without a recipe book nothing counts as craftable.
            const bool craftable = _context.craft != nullptr && _context.craft->Get(id, true) != nullptr;
            // Example: under NotCraftable, an item with a recipe compares true with false and is
            // skipped.
            if (craftable != (*filter == ResourceType::Craftable)) continue;
        }
        // Without a pool, the Resource category yields no candidates at all.
        if (category == ItemCategory::Resource &&
            (_context.resourcePool == nullptr || !_context.resourcePool->HasItemId(id)))
            continue;
        candidates.push_back(id);
    }
    return candidates;
}

void Reward::LogNoCandidate() {
    ItemsLog::Error("An attempt to generate a reward item of category, which has no resource set in the config.");
}

void Reward::Apply(const std::string& resourceMovementSource) {
    InventoryModel& inventory = *_context.inventoryModel;
    const ItemsSettings* catalogue = _context.items;
    for (const ItemTypeAmountPair& pair : _rewardItems) {
        const ItemSettings* settings = catalogue != nullptr ? catalogue->Get(pair.Id(), false) : nullptr;
        if (settings == nullptr) continue;
        if (settings->Category() == ItemCategory::Equipment) {
            auto* creator = dynamic_cast<IEquipmentCreator*>(inventory.EquipmentManager());
            if (creator == nullptr) {
                // Not granted, and said so: the piece must not vanish silently.
                ItemsLog::Error(Brask::TextFormat::Format("Reward {0}: no equipment manager to create {1}", _id,
                                                          ItemIdText(pair.Id())));
                // Only this pair is dropped; the remaining ones are still granted.
                continue;
            }
            creator->CreateNewEquipment(resourceMovementSource, pair.Id(), true);
            continue;
        }
        inventory.Add(pair.Id(), pair.Amount(), resourceMovementSource);
    }
}

}  // namespace Tundralis
