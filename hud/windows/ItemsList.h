#pragma once

#include <memory>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "items/views/IInventoryItemViewModel.h"
#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/Object.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}
namespace Engine {
class RectTransform;
class Template;
}  // namespace Engine

namespace Tundralis {
class ItemBackgroundSettings;
class ItemsSettings;
class SettingsModel;
}  // namespace Tundralis

namespace Tundralis::UI {

using ItemViewModels = std::vector<std::shared_ptr<IInventoryItemViewModel>>;

// What the two item-list windows share.
class ItemsList {
public:
    // One preview per item, grouped by background type in the order the
    // background settings list the types, in input order within a type; an
    // item whose type is not listed is left out.
    static ItemViewModels CreateItems(const std::vector<ItemTypeAmountPair>& itemsToDisplay, const ItemsSettings* items,
                                      const ItemBackgroundSettings* backgrounds);
    // The same with the items and backgrounds of the local settings; none without a settings model.
    static ItemViewModels CreateItems(const std::vector<ItemTypeAmountPair>& itemsToDisplay, const SettingsModel* settingsModel);

    // Reuses the views made so far, makes the missing ones from the prototype
    // under the holder, and deactivates the surplus.
    static void DrawItems(const ItemViewModels& items, std::vector<Engine::Ref<InventoryItemViewComponent>>& views,
                          const Engine::Template* prototype, Engine::RectTransform* holder,
                          Brask::Reactive::IReactivePropertyRootObserver* observer);
};

}  // namespace Tundralis::UI
