/*
 * Builds the three instance holders over one catalogue, sets the two managers on top of them and
 * hands the set on as an InventoryModelParts. MakeInventoryModelParts does the wiring.
 * RegisterInventoryModelStep registers a start-up routine that takes catalogue and combat settings
 * from the SettingsModel, calls it and moves the result into a new InventoryModel.
 */
#include "items/inventory/InventoryModelPartsFactory.h"

#include <memory>

#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/GlobalStatModifiersHolder.h"
#include "items/inventory/GlobalStatsManager.h"
#include "items/inventory/InventoryModel.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

InventoryModelParts MakeInventoryModelParts(const ItemsSettings* itemsSettings,
                                            const CombatRemoteSettings* combatSettings,
                                            std::unique_ptr<IGatheringToolItemFactory> toolFactory) {
    InventoryModelParts parts;
    // Kept under its concrete type until its manager is made, because the parts field knows it
    // just as an IItemInstancesHolder.
    auto equipment = std::make_unique<EquipmentHolder>(itemsSettings, combatSettings);
    auto components = std::make_unique<GunComponentsHolder>(itemsSettings);
    auto modifiers = std::make_unique<GlobalStatModifiersHolder>(itemsSettings);
    // The holders move with the parts but stay where they are, so the managers may keep them.
    parts.equipmentManager = std::make_unique<EquipmentManager>(*equipment, *components);
    parts.globalStatsManager = std::make_unique<GlobalStatsManager>(*modifiers);
    // Must come after both managers are made: the move leaves the local null, so it could no
    // longer be dereferenced for them.
    parts.equipmentHolder = std::move(equipment);
    parts.gunComponentsHolder = std::move(components);
    parts.globalStatModifiersHolder = std::move(modifiers);
    // Taken before the move below, which leaves toolFactory null. When no factory was given, both
    // fields end up null.
    parts.toolFactory = toolFactory.get();
    parts.ownedToolFactory = std::move(toolFactory);
    return parts;
}

void RegisterInventoryModelStep(ToolFactoryMaker makeToolFactory) {
    RegisterPersistentModelStep(PersistentModelStep::Routine(
        "InventoryModel", [makeToolFactory](PersistentModelsHolder& holder, IGameStatesSwitcher&) {
            auto* settings = holder.Get<SettingsModel>(true);
            // Without settings the step yields an empty CreatedModel and no inventory is made.
            if (settings == nullptr) return CreatedModel();
            const CombatRemoteSettings* combat = settings->HasRemote() ? settings->Remote().Combat() : nullptr;
            // The maker is tested first because calling an empty std::function throws
            // std::bad_function_call; an empty one means no tool factory.
            InventoryModelParts parts = MakeInventoryModelParts(settings->Local().Items<ItemsSettings>(), combat,
                                                                makeToolFactory ? makeToolFactory(*settings) : nullptr);
            return CreatedModel::Own(std::make_unique<InventoryModel>(*settings, std::move(parts)));
        }));
}

}  // namespace Tundralis
