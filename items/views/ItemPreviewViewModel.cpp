#include "items/views/ItemPreviewViewModel.h"

#include <utility>

#include "items/catalogue/EquipmentBackgroundType.h"
#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

ItemPreviewViewModel::ItemPreviewViewModel(ItemId itemId, int count, const SettingsModel* settings,
                                           std::string overrideIcon, std::string overrideBackground)
    : ItemPreviewViewModel(itemId, count, settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr,
                           settings != nullptr ? settings->Local().ItemBackground<ItemBackgroundSettings>() : nullptr,
                           std::move(overrideIcon), std::move(overrideBackground)) {}

ItemPreviewViewModel::ItemPreviewViewModel(ItemId itemId, int count, const ItemsSettings* items,
                                           const ItemBackgroundSettings* backgrounds, std::string overrideIcon,
                                           std::string overrideBackground)
    : _itemId(itemId), _count(count), _icon(std::move(overrideIcon)), _background(std::move(overrideBackground)),
      _amount(std::to_string(count)) {
    const ItemSettings* item = items != nullptr ? items->Get(itemId) : nullptr;
    if (item == nullptr) return;
    if (_icon.empty()) _icon = item->Icon();
    if (_background.empty() && backgrounds != nullptr)
        _background = backgrounds->GetBackground(itemId, item->Category(), EquipmentBackgroundType::Default);
}

}  // namespace Tundralis
