#pragma once

#include <utility>
#include <vector>

#include "hud/windows/ItemsList.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::UI {

// The base of an item-list window's concrete view models: the items to
// display, as previews grouped by background type (ItemsList::CreateItems).
template <typename TViewModel>
class ItemsListWindowViewModel : public TViewModel {
public:
    ItemsListWindowViewModel(const SettingsModel* settingsModel, std::vector<ItemTypeAmountPair> itemsToDisplay)
        : _settingsModel(settingsModel),
          _itemsToDisplay(std::move(itemsToDisplay)),
          _itemsViewModels(ItemsList::CreateItems(_itemsToDisplay, settingsModel)) {}

    const ItemViewModels& ItemsViewModels() const override { return _itemsViewModels; }
    void Dispose() override {}

protected:
    const SettingsModel* _settingsModel;
    std::vector<ItemTypeAmountPair> _itemsToDisplay;
    ItemViewModels _itemsViewModels;
};

}  // namespace Tundralis::UI
