/*
 * Collects the asset pointers the item views read into one small struct, which borrows the assets
 * and does not own them.
 */
#include "items/views/ItemViewSettings.h"

#include "items/catalogue/CombatStatsSettings.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/IconsCollection.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

ItemViewSettings ItemViewSettings::From(const SettingsModel* settings) {
    ItemViewSettings views;
    // Without a model every pointer stays null, so users of the struct test each one before
    // reading it.
    if (settings == nullptr) return views;
    const auto& local = settings->Local();
    views.items = local.Items<ItemsSettings>();
    views.backgrounds = local.ItemBackground<ItemBackgroundSettings>();
    // Accessor and asset type share a name here; the qualified one in the brackets is the type.
    views.equipmentTypes = local.EquipmentTypesSettings<Tundralis::EquipmentTypesSettings>();
    views.combatStats = local.CombatStats<CombatStatsSettings>();
    views.icons = local.IconsCollection<Tundralis::IconsCollection>();
    views.equipmentSets = local.EquipmentSets<EquipmentSetsSettings>();
    return views;
}

}  // namespace Tundralis
