/*
 * Fills a fixed equipment cell from the item's settings. The first constructor only looks up the
 * catalogue and the backgrounds and delegates to the second. That one lets the base build a
 * preview with amount 1, then sets the level text and the equipped flag and, for an equipment
 * item, replaces the background.
 */
#include "items/views/EquipmentItemPreviewViewModel.h"

#include <utility>

#include "framework/TextFormat.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

// The settings may be null; both lookups are then passed on as null and the equipment background
// is skipped.
EquipmentItemPreviewViewModel::EquipmentItemPreviewViewModel(ItemId id, const SettingsModel* settingsModel,
                                                             int startingLvl, bool showLevel, std::string overrideIcon,
                                                             std::string overrideBackground)
    : EquipmentItemPreviewViewModel(
          id, settingsModel != nullptr ? settingsModel->Local().Items<ItemsSettings>() : nullptr,
          settingsModel != nullptr ? settingsModel->Local().ItemBackground<ItemBackgroundSettings>() : nullptr,
          startingLvl, showLevel, std::move(overrideIcon), std::move(overrideBackground)) {}

EquipmentItemPreviewViewModel::EquipmentItemPreviewViewModel(ItemId id, const ItemsSettings* items,
                                                             const ItemBackgroundSettings* backgrounds,
                                                             int startingLvl, bool showLevel, std::string overrideIcon,
                                                             std::string overrideBackground)
    : ItemPreviewViewModel(id, 1, items, backgrounds, std::move(overrideIcon), std::move(overrideBackground)) {
    // A level that is not wanted becomes an empty text, because IsLevelVisible returns true either
    // way.
    _level.SetValue(showLevel ? Brask::TextFormat::Format(LevelFormat, startingLvl) : std::string());
    _showEquipped.SetValue(false);
    const auto* equipment =
        items != nullptr ? dynamic_cast<const EquipmentComponentSettings*>(items->Get(id, true)) : nullptr;
    // Runs after the base constructor, so it replaces the background set there, even one from
    // overrideBackground. An item that is no equipment keeps the base's choice.
    if (equipment != nullptr && backgrounds != nullptr)
        SetBackground(backgrounds->GetBackground(id, equipment->Category(), equipment->EquipmentBackgroundType()));
}

}  // namespace Tundralis
