/*
 * Turns a request to skip one timer into a window bound to a view model of the matching kind. Each
 * public Show method wraps the timer's id and the models it found in a factory and passes it to
 * the private Show, which gathers the offer context and asks the UI for the window. Once the
 * window arrives, the callback builds the view model with a hide function for that very window,
 * records the pair in _opened and gives the view model to the window. The destructor walks the
 * same list to dispose and hide what is still bound.
 */
#include "upgrades/skiptime/SkipTimeWindows.h"

#include <string>
#include <vector>
#include <utility>

#include "crafting/CraftModel.h"
#include "crafting/IFlyingResources.h"
#include "crafting/idleloot/IdleLootModel.h"
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"
#include "crafting/views/IExpeditionActivity.h"
#include "hud/UIModelPersistentAdapter.h"
#include "hud/facade/UIFacadeModel.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "items/renewable/RenewableItemsModel.h"
#include "platform/core/Log.h"
#include "sdk/ads/IRewardedVideos.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/time/TimeModel.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"
#include "upgrades/ProgressablesModel.h"
#include "upgrades/UpgradableObjectsModel.h"
#include "upgrades/skiptime/SkipObjectUpgradeTimeWindowViewModel.h"
#include "upgrades/skiptime/SkipStatefullObjectUpgradeTimeWindowViewModel.h"
#include "upgrades/skiptime/SkipTimeWindow.h"
#include "upgrades/skiptime/SkipTimeWindowViewModelBase.h"
#include "upgrades/skiptime/SkipTimeWindowViewModels.h"

namespace Tundralis {

namespace {

// Null when the adapter or its UI model is absent; Show then stops, while OfferContext passes the
// null on to the panel.
Brask::UICore::UIModel* UiOf(IModelsHolder& models) {
    auto* adapter = models.Get<UI::UIModelPersistentAdapter>(true);
    return adapter != nullptr ? adapter->GetUIModel() : nullptr;
}

void WarnMissing(const char* model) {
    Engine::Log::Warning(std::string("[SkipTimeWindows] SkipTimeWindow not opened: the state has no ") + model);
}

}  // namespace

SkipTimeWindows::SkipTimeWindows(IModelsHolder& models) : _models(models) {}

SkipTimeWindows::~SkipTimeWindows() {
    Brask::UICore::UIModel* ui = _ui.Get();
    for (const Opened& opened : *_opened) {
        SkipTimeWindow* window = opened.window.Get();
        // The lock keeps the view model alive through Dispose and the hide, even if the window
        // drops its own reference meanwhile.
        std::shared_ptr<SkipTimeWindowViewModelBase> viewModel = opened.viewModel.lock();
        if (window == nullptr || viewModel == nullptr || window->ViewModel() != viewModel.get()) continue;
        // Dispose stops the frame tick but does not run the hide callback, so the window is hidden
        // separately below.
        viewModel->Dispose();
        if (ui != nullptr) ui->HideWindow(window);
    }
}

SkipTimeOfferContext SkipTimeWindows::OfferContext() {
    SkipTimeOfferContext context;
    context.inventory = _models.Get<InventoryModel>(true);
    context.time = _models.Get<TimeModel>(true);
    context.adverts = FindModel<IRewardedVideos>(_models);
    UI::UIFacadeModel* facade = _models.Get<UI::UIFacadeModel>(true);
    // The shop is reached through the facade pointer found now; without a facade the call does
    // nothing.
    context.openGemsShop = [facade] {
        if (facade != nullptr) facade->ShowShopWindow(UI::UIFacadeRequest{"OnTop", std::string("Gems")});
    };
    // A missing link anywhere in this chain leaves the icon at its default.
    if (auto* settings = _models.Get<SettingsModel>(true))
        if (const auto* items = settings->Local().Items<ItemsSettings>())
            if (const ItemSettings* gems = items->Get(ItemId::Gems, true)) context.gemsIcon = gems->Icon();
    UI::ResourcesPanelModels& panel = context.currencyPanel;
    // SetOffer builds the currency panel only when both the inventory and the time are non-null;
    // it does not check the other entries.
    panel.inventory = context.inventory;
    panel.time = context.time;
    panel.flyingResources = FindModel<IFlyingResources>(_models);
    panel.renewableItems = _models.Get<RenewableItemsModel>(true);
    panel.uiFacade = facade;
    panel.expeditions = FindModel<Gameplay::Expeditions::IExpeditionActivity>(_models);
    panel.ui = UiOf(_models);
    return context;
}

void SkipTimeWindows::Show(MakeViewModel make) {
    Brask::UICore::UIModel* ui = UiOf(_models);
    if (ui == nullptr) {
        WarnMissing("UI facade");
        return;
    }
    _ui = ui;
    // Dropped windows leave the list so it stays as long as the windows open at once.
    std::erase_if(*_opened, [](const Opened& opened) {
        // The order matters: the window and the expiry are tested before either is used. An entry
        // also goes when its window now holds a different view model.
        return opened.window.Get() == nullptr || opened.viewModel.expired() ||
               opened.window->ViewModel() != opened.viewModel.lock().get();
    });
    Engine::Ref<Brask::UICore::UIModel> uiRef(ui);
    // Gathered when the show is requested, so the callback works with the models found at this
    // moment even if the window arrives later.
    SkipTimeOfferContext context = OfferContext();
    ui->ShowWindow<SkipTimeWindow>(
        Brask::UICore::ShowInHierarchyStrategy::OnTop,
        [opened = _opened, uiRef, context = std::move(context), make = std::move(make)](SkipTimeWindow* window) {
            if (window == nullptr) return;
            Engine::Ref<SkipTimeWindow> self(window);
            // Hides this window, not whichever skip window is on top by then.
            HideWindow hide = [uiRef, self] {
                // This may be called from inside make below, before Init has given the window its
                // view model; Close then holds the action until the show completes.
                SkipTimeWindow* shown = self.Get();
                if (shown == nullptr) return;
                shown->Close([uiRef, self] {
                    // Both are resolved again because Close may run this later, when the UI or the
                    // window can be gone.
                    Brask::UICore::UIModel* live = uiRef.Get();
                    if (live != nullptr && self.Get() != nullptr) live->HideWindow(self.Get());
                });
            };
            // The callback is not mutable, so the context is copied into the factory here and not
            // moved.
            std::shared_ptr<SkipTimeWindowViewModelBase> viewModel = make(context, std::move(hide));
            // Recorded before the move below, which empties viewModel; the list's weak reference
            // leaves ownership with the window.
            opened->push_back({self, viewModel});
            window->Init(std::move(viewModel));
        });
}

void SkipTimeWindows::ShowCraftSkip(WorkshopId workshop) {
    auto* crafts = _models.Get<CraftModel>(true);
    if (crafts == nullptr) return WarnMissing("CraftModel");
    // The factory keeps the id and a raw model pointer, so the model must still exist when the
    // window arrives.
    Show([workshop, crafts](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipCraftTimeWindowViewModel>(std::move(context), std::move(hide), workshop, *crafts);
    });
}

void SkipTimeWindows::ShowIdleLootSkip(IdleLootGeneratorGroupId group) {
    auto* idleLoot = _models.Get<IdleLootModel>(true);
    if (idleLoot == nullptr) return WarnMissing("IdleLootModel");
    Show([group, idleLoot](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipIdleLootTimeWindowViewModel>(std::move(context), std::move(hide), group, *idleLoot);
    });
}

void SkipTimeWindows::ShowLootDeliverySkip(const SerializableGuid& deliverySourceId) {
    auto* deliveries = _models.Get<LootDeliveryGeneratorModel>(true);
    if (deliveries == nullptr) return WarnMissing("LootDeliveryGeneratorModel");
    // Copies the id into the closure, as the caller's reference may end before the factory runs.
    Show([deliverySourceId, deliveries](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipLootDeliveryTimeWindowViewModel>(std::move(context), std::move(hide),
                                                                     deliverySourceId, *deliveries);
    });
}

void SkipTimeWindows::ShowObjectUpgradeSkip(UpgradableObjectId id) {
    auto* objects = _models.Get<UpgradableObjectsModel>(true);
    if (objects == nullptr) return WarnMissing("UpgradableObjectsModel");
    Show([id, objects](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipObjectUpgradeTimeWindowViewModel>(std::move(context), std::move(hide), id, *objects);
    });
}

void SkipTimeWindows::ShowProgressableUpgradeSkip(ProgressableId id) {
    auto* progressables = _models.Get<ProgressablesModel>(true);
    if (progressables == nullptr) return WarnMissing("ProgressablesModel");
    Show([id, progressables](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipProgressableUpgradeTimeWindowViewModel>(std::move(context), std::move(hide), id,
                                                                            *progressables);
    });
}

void SkipTimeWindows::ShowStatefullObjectSkip(const SerializableGuid& objectGuid, UpgradableObjectId id) {
    const auto* expeditions = FindModel<Gameplay::Expeditions::IExpeditionActivity>(_models);
    auto* analytics = FindModel<IUpgradeAnalytics>(_models);
    // Unlike the other kinds, neither lookup is checked here: each pointer may be null and is
    // handed to the view model as it is, so a missing one does not stop the window from opening.
    Show([objectGuid, id, expeditions, analytics](SkipTimeOfferContext context, HideWindow hide) {
        return std::make_shared<SkipStatefullObjectUpgradeTimeWindowViewModel>(std::move(context), std::move(hide),
                                                                               objectGuid, id, expeditions, analytics);
    });
}

}  // namespace Tundralis
