/*
 * Builds the map's two kinds of entries. A crafter group is matched against the crafters the craft
 * model returns for its settings asset, and a match becomes a button chosen by crafter type; a
 * delivery contact gets a single delivery button. Both fill the base's icon, name and button list
 * in the constructor and do not change them later.
 */
#include "scavenges/npcmap/NpcMapItemViewModel.h"

#include <memory>
#include <vector>

#include "crafting/CraftModel.h"
#include "crafting/CraftersGroupSettings.h"
#include "crafting/MultiCrafter.h"
#include "crafting/idleloot/LootDeliverySettings.h"
#include "hud/INpcLook.h"
#include "scavenges/npcmap/NpcMapItemBaseButtonViewModel.h"
#include "scavenges/npcmap/NpcMapItemDeliveryLootButtonViewModel.h"

namespace Tundralis::UI {

namespace {

std::shared_ptr<INpcMapItemButtonViewModel> NpcMapItemButtonFor(const NpcMapContext& context, const Crafter& entry,
                                                                MultiCrafter& crafter) {
    switch (crafter.CrafterType()) {
        case CrafterType::Trader:
            return std::make_shared<NpcMapItemTraderButtonViewModel>(context, entry, crafter);
        case CrafterType::BigCrafter:
            return std::make_shared<NpcMapItemCrafterButtonViewModel>(context, entry, crafter);
        case CrafterType::WeaponTrader:
            return std::make_shared<NpcMapItemWeaponTraderButtonViewModel>(context, entry, crafter);
        case CrafterType::BaseLevelUpgradesTrader:
            return std::make_shared<NpcMapItemBaseLevelUpgradesTraderButtonViewModel>(context, entry, crafter);
        default:
            return nullptr;
    }
}

}  // namespace

NpcMapItemViewModel::NpcMapItemViewModel(const NpcMapContext& context, const CraftersGroupSettings& group) {
    // An asset that is not an INpcLook leaves the picture and the name empty; the buttons are
    // still made.
    if (const auto* look = dynamic_cast<const INpcLook*>(group.SettingsAsset())) {
        _npcIcon = look->Portrait();
        _npcName = look->Name();
    }
    if (context.crafts == nullptr) return;
    const std::vector<MultiCrafter*> crafters = context.crafts->GetNpcCrafters(group.SettingsAsset());
    // Buttons follow the group's order, not that of the crafters found: for a list of A, B, C and
    // found crafters C and A, they are A, C.
    for (const Crafter& entry : group.Crafters()) {
        MultiCrafter* crafter = nullptr;
        // If two candidates share the id, the first one wins.
        for (MultiCrafter* candidate : crafters)
            if (candidate != nullptr && candidate->CrafterId() == entry.CrafterId) {
                crafter = candidate;
                break;
            }
        // A crafter the scene does not have gets no button.
        if (crafter == nullptr) continue;
        // A type without a button gives null, which must stay out of the list because the base's
        // Dispose calls each button without a null test.
        if (auto button = NpcMapItemButtonFor(context, entry, *crafter)) _buttons.push_back(std::move(button));
    }
}

NpcMapDeliveryItemViewModel::NpcMapDeliveryItemViewModel(const NpcMapContext& context,
                                                         const LootDeliveryContactSettings& contact) {
    _npcIcon = contact.Picture();
    _npcName = contact.Name();
    // Made even when the delivery model or settings are null; the button tests for both itself.
    _buttons.push_back(
        std::make_shared<NpcMapItemDeliveryLootButtonViewModel>(context, contact.deliverableId, contact.TaskToUnlock()));
}

}  // namespace Tundralis::UI
