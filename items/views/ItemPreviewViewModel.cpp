/*
 * Fills the reactive properties behind an item preview. Three of the four constructors end in
 * Build, which looks the item up in the settings, writes what it finds and writes any given
 * override last, so that it wins. The category constructor has no item id to look up and fills the
 * properties itself. A missing settings asset leaves the properties that depend on it at their
 * defaults, so a view may receive an empty icon or background.
 */
#include "items/views/ItemPreviewViewModel.h"

#include <utility>

#include "framework/IntExtensions.h"
#include "items/catalogue/EquipmentBackgroundType.h"
#include "items/catalogue/EquipmentComponentSettings.h"
#include "items/catalogue/IconsCollection.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

// A null settings model is passed on as two null assets, which leaves the id, the amount and the
// overrides as the only things set.
ItemPreviewViewModel::ItemPreviewViewModel(ItemId itemId, int count, const SettingsModel* settings,
                                           std::string overrideIcon, std::string overrideBackground)
    : ItemPreviewViewModel(itemId, count, settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr,
                           settings != nullptr ? settings->Local().ItemBackground<ItemBackgroundSettings>() : nullptr,
                           std::move(overrideIcon), std::move(overrideBackground)) {}

ItemPreviewViewModel::ItemPreviewViewModel(ItemId itemId, int count, const ItemsSettings* items,
                                           const ItemBackgroundSettings* backgrounds, std::string overrideIcon,
                                           std::string overrideBackground) {
    Build(itemId, count, items, backgrounds, std::move(overrideIcon), std::move(overrideBackground));
}

// Takes only the id and count from the other preview; icon and background are looked up again, so
// overrides given to the other one are not carried over.
ItemPreviewViewModel::ItemPreviewViewModel(const ItemPreviewViewModel& other, const ItemViewSettings& settings,
                                           std::string overrideIcon, std::string overrideBackground) {
    Build(other._previewItemId, other._itemCount, settings.items, settings.backgrounds, std::move(overrideIcon),
          std::move(overrideBackground));
}

ItemPreviewViewModel::ItemPreviewViewModel(ItemCategory category, int count, const ItemViewSettings& settings) {
    if (settings.backgrounds != nullptr) {
        _background.SetValue(settings.backgrounds->GetBackground(ItemId::Undefined, category, EquipmentBackgroundType::Default));
        _textBackgroundColor.SetValue(settings.backgrounds->GradientBackgroundColor());
    }
    // A category without a generic icon returns null, and the icon then stays empty.
    if (settings.icons != nullptr)
        if (const std::string* icon = settings.icons->GetGenericIcon(category)) _icon.SetValue(*icon);
    _itemCount = count;
    // Written directly because UpdateAmount would blank a negative count: -5 reaches ToKiloString
    // here but shows as empty text there.
    _amount.SetValue(Brask::IntExtensions::ToKiloString(count));
}

void ItemPreviewViewModel::Build(ItemId itemId, int count, const ItemsSettings* items,
                                 const ItemBackgroundSettings* backgrounds, std::string overrideIcon,
                                 std::string overrideBackground) {
    _previewItemId = itemId;
    const ItemSettings* item = items != nullptr ? items->Get(itemId) : nullptr;
    if (item != nullptr) {
        _icon.SetValue(item->Icon());
        EquipmentBackgroundType backgroundType = EquipmentBackgroundType::Default;
        // Only equipment settings carry a background type of their own; other items keep the
        // default.
        if (const auto* equipment = dynamic_cast<const EquipmentComponentSettings*>(item))
            backgroundType = equipment->EquipmentBackgroundType();
        // Needs the item's category, so an id unknown to the settings gets no background unless an
        // override supplies one.
        if (backgrounds != nullptr) _background.SetValue(backgrounds->GetBackground(itemId, item->Category(), backgroundType));
    }
    // The colour does not depend on the item, so it is set for an unknown id too.
    if (backgrounds != nullptr) _textBackgroundColor.SetValue(backgrounds->GradientBackgroundColor());
    UpdateAmount(count);
    // Must follow the lookup above, which would otherwise overwrite the override; an empty string
    // means the item's own picture stays.
    if (!overrideIcon.empty()) _icon.SetValue(std::move(overrideIcon));
    if (!overrideBackground.empty()) _background.SetValue(std::move(overrideBackground));
}

void ItemPreviewViewModel::UpdateAmount(int newAmount) {
    _itemCount = newAmount;
    // A negative count of an item has nothing to show.
    _amount.SetValue(newAmount < 0 ? std::string() : Brask::IntExtensions::ToKiloString(newAmount));
}

}  // namespace Tundralis
