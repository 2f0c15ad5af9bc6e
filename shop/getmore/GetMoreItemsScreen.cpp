/*
 * Connects the get-more-items window to the UI facade in two steps. The facade first has a view
 * model made, then passes it back to be shown, which lets it look at the view model before a
 * window is opened. A separate check reports whether the window is already present.
 */
#include "shop/getmore/GetMoreItemsScreen.h"

#include <memory>
#include <utility>

#include "hud/facade/UIFacadeModel.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "shop/getmore/GetMoreItemsRowView.h"
#include "shop/getmore/GetMoreItemsWindow.h"
#include "shop/getmore/GetMoreItemsWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

void RegisterGetMoreItemsScreen(Engine::TypeRegistry& types) {
    types.Register<GetMoreItemsWindow>("Tundralis.GetMoreItemsWindow");
    types.Register<GetMoreItemsRowView>("Tundralis.GetMoreItemsRowView");
    UI::UIFacadeGetMoreItems opener;
    opener.makeViewModel = [](const std::vector<ItemTypeAmountPair>& requiredItems, const std::string& placement,
                              IModelsHolder& models) -> std::shared_ptr<UI::IGetMoreItemsWindowViewModel> {
        return std::make_shared<GetMoreItemsWindowViewModel>(requiredItems, placement, models);
    };
    opener.show = [](std::shared_ptr<UI::IGetMoreItemsWindowViewModel> made, IModelsHolder& models) {
        // The facade handles the view model by its interface, while the window needs the concrete
        // type. The cast gives null if another implementation is passed in.
        auto viewModel = std::dynamic_pointer_cast<GetMoreItemsWindowViewModel>(std::move(made));
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        if (viewModel == nullptr || ui == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] GetMoreItemsWindow not opened: no UI");
            // No window will take this view model over, so it is disposed here.
            if (viewModel != nullptr) viewModel->Dispose();
            return;
        }
        // Set before the window is shown, so that the close button and the last watched advert
        // both have a way to take it down.
        viewModel->SetHideWindow([live = Engine::Ref<Brask::UICore::UIModel>(ui)] {
            if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<GetMoreItemsWindow>();
        });
        // The callback shares ownership of the view model until the window has been made and given
        // it.
        ui->ShowWindow<GetMoreItemsWindow>(Brask::UICore::ShowInHierarchyStrategy::OnTop,
                                           [viewModel](GetMoreItemsWindow* window) {
                                               if (window != nullptr) window->Init(viewModel);
                                           });
    };
    UI::UIFacadeModel::RegisterGetMoreItems(std::move(opener));
    UI::UIFacadeModel::RegisterGetMoreItemsOpenCheck([](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<GetMoreItemsWindow>();
    });
}

}  // namespace Tundralis
