/*
 * Connects the shop to the engine's registries: window type, screens, the persistent store model
 * and the gameplay row of special offers. The two model factories and the screen opener are only
 * handed over by the registering call, and look up their collaborators when they are invoked. A
 * collaborator that is not found becomes a null pointer or an empty function, not a failure. An
 * offer travels from the special offers model through its show function to the UI facade, whose
 * request brings the same processor to the opener, which builds the view model and the window from
 * it.
 */
#include "shop/RegisterShopTypes.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crafting/views/IToastPresenter.h"
#include "hud/facade/UIFacadeModel.h"
#include "hud/facade/UIFacadeScreen.h"
#include "hud/HolderModels.h"
#include "hud/windows/SharedWorldWindows.h"
#include "items/IInventory.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "sdk/ads/PellumoModel.h"
#include "shop/equipment/SpecialEquipmentsScreen.h"
#include "shop/getmore/GetMoreItemsScreen.h"
#include "shop/offers/SpecialOfferProcessor.h"
#include "shop/offers/SpecialOffersModel.h"
#include "shop/offers/SpecialOfferWindow.h"
#include "shop/offers/SpecialOfferWindowViewModel.h"
#include "shop/shopwindow/ShopScreen.h"
#include "shop/StoreModel.h"
#include "spine/connection/InternetConnectionModel.h"
#include "spine/gameplay/GameplayModelRow.h"
#include "spine/gameplay/GameplayRowsState.h"
#include "spine/models/FindModel.h"
#include "spine/root/PersistentModelsHolder.h"
#include "spine/root/PersistentModelStep.h"
#include "spine/settings/ISettingsProvider.h"
#include "spine/settings/remote/AdSettings.h"
#include "spine/settings/remote/BoostersRemoteSettings.h"
#include "spine/settings/remote/RemoteConfigSource.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/IGameplaySessionTasks.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

// The store model receives raw pointers to other models, directly and inside the two lambdas, so
// those models must stay alive for as long as it may use them.
CreatedModel CreateStoreModel(PersistentModelsHolder& holder, IGameStatesSwitcher&) {
    const std::vector<IModel*> models = holder.EnumerateModels();
    StoreModel::Collaborators c;
    c.toasts = FindModel<UI::IToastPresenter>(models);
    // Without a connection model the function stays empty and the store counts as offline: every
    // BuyProduct then ends with the toast and false.
    if (auto* connection = holder.Get<InternetConnectionModel>(true))
        c.hasConnection = [connection] { return connection->HasConnectionAsync(); };
    c.inventory = FindModel<IInventory>(models);
    // The store calls this after a no-ads purchase and again when a loaded save already records
    // one, so it has to bear repeated calls.
    if (auto* pellumo = holder.Get<PellumoModel>(true)) c.setNoAdsPurchased = [pellumo] { pellumo->SetNoAdsPurchased(); };
    return CreatedModel::Own(std::make_unique<StoreModel>(std::move(c)));
}

// Row 46: the offers read the store, the story's latest reached task and the
// remote tasks they show from; their windows open through the UI facade (row 15).
GameplayModelRow::Made CreateSpecialOffersModel(GameplayRowsState& state) {
    const SettingsModel* settings = state.Get<SettingsModel>(true);
    SpecialOfferProcessor::Collaborators c;
    c.store = state.FindProvider<IStorePurchases>();
    c.session = state.FindProvider<IGameplaySessionTasks>();
    if (settings != nullptr)
        c.absoluteTaskNumber = [settings](const std::string& guid) { return settings->GetAbsoluteTaskNumber(std::string_view(guid)); };
    // Taken once, when the row is made, and copied into both task lambdas below. If there is no
    // remote part at that moment, they keep using the live remote config even if one appears
    // later.
    const ISettingsProvider* remote = settings != nullptr && settings->HasRemote() ? &settings->Remote() : nullptr;
    std::vector<std::unique_ptr<ISpecialOffersProcessor>> processors;
    processors.push_back(std::make_unique<SpecialOfferProcessor>(
        SpecialOffer::NoAds, StoreProductName::NoAds,
        [remote] {
            // Looked up on each call, so a changed setting is seen without remaking the processor.
            // The provider's ad settings win; the live config answers when either the provider or
            // its ad settings are missing.
            const AdSettings* ads = remote != nullptr ? remote->AdSettings() : nullptr;
            return ads != nullptr ? ads->TaskToShowNoAds() : RemoteConfigSource::Live().taskToShowNoAds;
        },
        c));
    // Both processors are given the same collaborators; c must not be moved into the first one, or
    // this one would get emptied functions.
    processors.push_back(std::make_unique<SpecialOfferProcessor>(
        SpecialOffer::ToolDamageBoost, StoreProductName::ToolDamageBooster,
        [remote] {
            const BoostersRemoteSettings* boosters = remote != nullptr ? remote->BoostersRemoteSettings() : nullptr;
            return boosters != nullptr ? boosters->TaskToShowToolBoosterOffer()
                                       : RemoteConfigSource::Live().taskToShowToolBoosterOffer;
        },
        c));
    UI::UIFacadeModel* facade = state.Get<UI::UIFacadeModel>(true);
    // The result tells whether the window is really open or waiting, not merely that it was asked
    // for: the opener below can decline, for instance without a UI, and the query afterwards then
    // answers false.
    SpecialOffersModel::ShowWindow show = [facade](ISpecialOffersProcessor& processor, SpecialOffer) {
        if (facade == nullptr) return false;
        facade->ShowSpecialOfferWindow(processor);
        return facade->IsOnStackOrQueued(UI::UIFacadeScreen::SpecialOffer);
    };
    return GameplayModelRow::Made::Of(std::make_unique<SpecialOffersModel>(std::move(processors), std::move(show)));
}

// The offer's pop-up on top, over the processor the request carries.
void RegisterSpecialOfferScreen() {
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        // The pointer form of any_cast gives null instead of throwing when the request holds
        // another type. The match is exact: a pointer stored as a derived processor type would not
        // be found. The held pointer can itself be null, hence the two checks.
        ISpecialOffersProcessor* const* processor = std::any_cast<ISpecialOffersProcessor*>(&request.arguments);
        if (ui == nullptr || processor == nullptr || *processor == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] SpecialOfferWindow not opened: no UI or no offer");
            return;
        }
        IStoreBuyer* store = UI::FindHolderModel<IStoreBuyer>(models);
        // The view model copies the offer: the window may outlive the state's processors.
        auto viewModel = std::make_shared<SpecialOfferWindowViewModel>(
            **processor, store, [live = Engine::Ref<Brask::UICore::UIModel>(ui)] {
                // The UI model is looked up through the reference at each close, since the
                // window's view model may still call this after the UI model is gone.
                if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<SpecialOfferWindow>();
            });
        // The callback shares ownership of the view model, which keeps it alive until the window
        // has been initialised, even if that happens after this function has returned.
        ui->ShowWindow<SpecialOfferWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                           [viewModel](SpecialOfferWindow* window) {
                                               if (window != nullptr) window->Init(viewModel);
                                           });
    };
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        // Without a UI model nothing can be open, so the answer is false.
        return ui != nullptr && ui->HasWindow<SpecialOfferWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::SpecialOffer, std::move(opener));
}

}  // namespace

void RegisterShopTypes(Engine::TypeRegistry& types) {
    types.Register<SpecialOfferWindow>("Tundralis.SpecialOfferWindow");
    RegisterSpecialOfferScreen();
    RegisterGetMoreItemsScreen(types);
    RegisterShopScreen(types);
    RegisterSpecialEquipmentsScreen(types);
    RegisterPersistentModelStep(PersistentModelStep::Routine("StoreModel", CreateStoreModel));
    RegisterGameplayModelRow("SpecialOffersModel", CreateSpecialOffersModel);
}

}  // namespace Tundralis
