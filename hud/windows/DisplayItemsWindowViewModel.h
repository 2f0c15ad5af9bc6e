#pragma once

#include <vector>

#include "hud/windows/IDisplayItemsWindowViewModel.h"
#include "items/ItemTypeAmountPair.h"

namespace Tundralis {
class SettingsModel;
}

namespace Tundralis::UI {

// The base of the concrete view models: the items to display, as previews
// grouped by background type (ItemsList::CreateItems).
class DisplayItemsWindowViewModel : public IDisplayItemsWindowViewModel {
public:
    DisplayItemsWindowViewModel(const SettingsModel* settingsModel, std::vector<ItemTypeAmountPair> itemsToDisplay);

    const ItemViewModels& ItemsViewModels() const override { return _itemsViewModels; }
    void Dispose() override {}

protected:
    const SettingsModel* _settingsModel;
    std::vector<ItemTypeAmountPair> _itemsToDisplay;
    ItemViewModels _itemsViewModels;
};

}  // namespace Tundralis::UI
