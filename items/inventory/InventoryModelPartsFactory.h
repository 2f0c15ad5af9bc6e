#pragma once

#include <functional>
#include <memory>

#include "items/inventory/InventoryModelParts.h"

namespace Tundralis {

class CombatRemoteSettings;
class IGatheringToolItemFactory;
class ItemsSettings;
class SettingsModel;

// Makes the inventory's tool factory over the game's settings; may give null.
using ToolFactoryMaker = std::function<std::unique_ptr<IGatheringToolItemFactory>(SettingsModel& settings)>;

// The inventory's real collaborators over one catalogue: the equipment, gun
// component and modifier holders, the equipment manager over the first two
// and the global stats manager over the third.
InventoryModelParts MakeInventoryModelParts(const ItemsSettings* itemsSettings,
                                            const CombatRemoteSettings* combatSettings,
                                            std::unique_ptr<IGatheringToolItemFactory> toolFactory);

// The inventory's persistent start-up step with those parts. The items
// library registers it without tool factory; the gathering, above it,
// registers it again with its maker.
void RegisterInventoryModelStep(ToolFactoryMaker makeToolFactory);

}  // namespace Tundralis
