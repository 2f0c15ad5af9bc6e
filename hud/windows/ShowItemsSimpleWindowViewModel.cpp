/*
 * Builds the rows of the item list once, at construction, from the items to display and the
 * catalogues found in the local settings.
 */
#include "hud/windows/ShowItemsSimpleWindowViewModel.h"

#include <utility>

#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::UI {

ShowItemsSimpleWindowViewModel::ShowItemsSimpleWindowViewModel(const SettingsModel* settingsModel, std::vector<ItemTypeAmountPair> itemsToDisplay)
    : _settingsModel(settingsModel), _itemsToDisplay(std::move(itemsToDisplay)) {
    // Without a settings model both catalogues are null, and CreateItems is still called with
    // them.
    const ItemsSettings* items = settingsModel != nullptr ? settingsModel->Local().Items<ItemsSettings>() : nullptr;
    const ItemBackgroundSettings* backgrounds =
        settingsModel != nullptr ? settingsModel->Local().ItemBackground<ItemBackgroundSettings>() : nullptr;
    // Reads the member, because the parameter was moved from in the initialiser list.
    _itemsViewModels = ItemsList::CreateItems(_itemsToDisplay, items, backgrounds);
}

}  // namespace Tundralis::UI
