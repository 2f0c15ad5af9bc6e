/*
 * Turns item amounts into cell view models and draws them into a list of views that the caller
 * keeps between calls. CreateItems settles the order and the selection; DrawItems then pairs view
 * model and view by index, so the cells appear in that order.
 */
#include "hud/windows/ItemsList.h"

#include "items/catalogue/ItemBackgroundSettings.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/views/ItemPreviewViewModel.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/RectTransform.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis::UI {

ItemViewModels ItemsList::CreateItems(const std::vector<ItemTypeAmountPair>& itemsToDisplay, const ItemsSettings* items,
                                      const ItemBackgroundSettings* backgrounds) {
    ItemViewModels result;
    if (backgrounds == nullptr) return result;
    result.reserve(itemsToDisplay.size());
    // Looping over the types outside and the items inside groups without a sort. With types A, B
    // and items b1, a1, b2 the result is a1, b1, b2.
    for (const ItemBackgroundTypeData& type : backgrounds->Types()) {
        for (const ItemTypeAmountPair& pair : itemsToDisplay) {
            const ItemSettings* settings = items != nullptr ? items->Get(pair.Id(), true) : nullptr;
            // An item without settings is not dropped here: it is looked up as Undefined, together
            // with its id.
            const ItemCategory category = settings != nullptr ? settings->Category() : ItemCategory::Undefined;
            if (backgrounds->GetBackgroundType(category, pair.Id()) != type._type) continue;
            result.push_back(std::make_shared<ItemPreviewViewModel>(pair.Id(), pair.Amount(), items, backgrounds));
        }
    }
    return result;
}

ItemViewModels ItemsList::CreateItems(const std::vector<ItemTypeAmountPair>& itemsToDisplay,
                                      const SettingsModel* settingsModel) {
    if (settingsModel == nullptr) return {};
    return CreateItems(itemsToDisplay, settingsModel->Local().Items<ItemsSettings>(),
                       settingsModel->Local().ItemBackground<ItemBackgroundSettings>());
}

void ItemsList::DrawItems(const ItemViewModels& items, std::vector<Engine::Ref<InventoryItemViewComponent>>& views,
                          const Engine::Template* prototype, Engine::RectTransform* holder,
                          Brask::Reactive::IReactivePropertyRootObserver* observer) {
    auto init = [observer](InventoryItemViewComponent& view, const std::shared_ptr<IInventoryItemViewModel>& item) {
        view.Init(item, observer, false, nullptr);
        // Brings back a view that an earlier, shorter draw had hidden.
        view.GetGameObject()->SetActive(true);
    };
    // Both loops share this index. With 5 items and 3 views the first fills views 0 to 2 and the
    // second makes the other 2.
    size_t i = 0;
    for (; i < items.size() && i < views.size(); ++i)
        if (InventoryItemViewComponent* view = views[i].Get()) init(*view, items[i]);
    for (; i < items.size() && prototype != nullptr; ++i) {
        Engine::GameObject* made =
            Engine::Runtime::Current().Instantiate(*prototype, holder != nullptr ? holder->GetTransform() : nullptr);
        auto* view = made != nullptr ? made->GetComponent<InventoryItemViewComponent>() : nullptr;
        if (view == nullptr) break;
        views.emplace_back(view);
        init(*view, items[i]);
    }
    // Hidden views stay in the list for a later draw. With 2 items and 5 views, views 2 to 4 are
    // hidden.
    for (size_t k = items.size(); k < views.size(); ++k)
        if (InventoryItemViewComponent* view = views[k].Get()) view->GetGameObject()->SetActive(false);
}

}  // namespace Tundralis::UI
