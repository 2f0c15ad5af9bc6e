/*
 * Connects the shop window to the UI facade. Registration supplies three callbacks: one shows the
 * window, one tells whether it is already there, and one redraws an open shop. Showing and
 * redrawing both reduce the request's loosely typed arguments to a ShopScreenRequest, then build a
 * fresh view model from it. Nothing is opened until the facade calls back.
 */
#include "shop/shopwindow/ShopScreen.h"

#include <memory>
#include <utility>

#include "hud/facade/UIFacadeModel.h"
#include "hud/gameplay/ShopWindowRequest.h"
#include "hud/windows/SharedWorldWindows.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "shop/shopwindow/ShopMainCategoryViewModels.h"
#include "shop/shopwindow/ShopWindow.h"
#include "shop/shopwindow/ShopWindowViewModel.h"
#include "spine/models/IModelsHolder.h"
#include "ui_framework/controllers/ShowInHierarchyStrategy.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

namespace {

const Brask::UICore::ShowInHierarchyStrategy& ShopScreenStrategy(const std::string& name) {
    using Strategy = Brask::UICore::ShowInHierarchyStrategy;
    if (name == "HideAll") return Strategy::HideAll;
    if (name == "HideAllCut") return Strategy::HideAllCut;
    if (name == "ReleaseAll") return Strategy::ReleaseAll;
    if (name == "ReleaseAllCut") return Strategy::ReleaseAllCut;
    if (name == "ReleaseAllExceptRootCut") return Strategy::ReleaseAllExceptRootCut;
    // Every caller so far asks for the shop on top.
    return Strategy::OnTop;
}

// An unmatched name gives None, which no main category holds, so the window does not scroll.
ShopCategory ShopScreenCategoryNamed(const std::string& name) {
    if (name == "DogVests") return ShopCategory::DogVests;
    if (name == "DogBreeds") return ShopCategory::DogBreeds;
    return ShopCategory::None;
}

std::shared_ptr<ShopWindowViewModel> ShopScreenViewModel(IModelsHolder& models, Brask::UICore::UIModel& ui,
                                                         const std::string& type) {
    auto viewModel = std::make_shared<ShopWindowViewModel>(models, type);
    // The UI is looked up through the reference at the time of the click, so a close after the UI
    // has gone does nothing.
    viewModel->SetHideWindow([live = Engine::Ref<Brask::UICore::UIModel>(&ui)] {
        if (Brask::UICore::UIModel* model = live.Get()) model->HideWindow<ShopWindow>();
    });
    return viewModel;
}

}  // namespace

ShopScreenRequest ShopScreenRequest::From(const std::any& arguments) {
    // These defaults stand when the arguments are empty or hold an unlisted type. A request
    // holding only DogBreeds thus becomes the general shop scrolled to DogBreeds.
    ShopScreenRequest request{ShopMainCategoryViewModels::General, ShopCategory::None};
    if (const auto* asked = std::any_cast<ShopWindowRequest>(&arguments)) {
        // An empty type keeps the general shop, while the category is taken over either way.
        if (!asked->mainCategoryType.empty()) request.mainCategoryType = asked->mainCategoryType;
        request.scrollToCategory = asked->scrollToCategory;
    } else if (const auto* category = std::any_cast<ShopCategory>(&arguments)) {
        request.scrollToCategory = *category;
    } else if (const auto* name = std::any_cast<std::string>(&arguments)) {
        request.scrollToCategory = ShopScreenCategoryNamed(*name);
    }
    return request;
}

void RegisterShopScreen(Engine::TypeRegistry& types) {
    types.Register<ShopWindow>("Tundralis.ShopWindow");
    UI::UIFacadeScreenOpener opener;
    opener.show = [](IModelsHolder& models, UI::UIFacadeModel&, const UI::UIFacadeRequest& request) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        if (ui == nullptr) {
            Engine::Log::Warning("[UIFacadeModel] ShopWindow not opened: no UI");
            return;
        }
        // Parsed into a value the callback can copy, since the window may be made after this
        // request has gone.
        const ShopScreenRequest asked = ShopScreenRequest::From(request.arguments);
        IModelsHolder* holder = &models;
        ui->ShowWindow<ShopWindow>(ShopScreenStrategy(request.strategy), [holder, ui, asked](ShopWindow* window) {
            // Built when the window is made, from the holder as it is then.
            if (window != nullptr)
                window->Init(ShopScreenViewModel(*holder, *ui, asked.mainCategoryType), asked.scrollToCategory);
        });
    };
    // Asks without creating anything; with no UI the answer is simply no.
    opener.isOnStackOrQueued = [](IModelsHolder& models) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        return ui != nullptr && ui->HasWindow<ShopWindow>();
    };
    UI::UIFacadeModel::RegisterScreen(UI::UIFacadeScreen::Shop, std::move(opener));
    UI::UIFacadeModel::RegisterShopRedraw([](IModelsHolder& models, const UI::UIFacadeRequest& request) {
        Brask::UICore::UIModel* ui = UI::SharedWorldWindows::UIModelOf(models);
        ShopWindow* window = ui != nullptr ? ui->GetWindow<ShopWindow>() : nullptr;
        // A redraw never opens the shop: without an existing window the request is dropped.
        if (window == nullptr) return;
        const ShopScreenRequest asked = ShopScreenRequest::From(request.arguments);
        window->RedrawWindow(ShopScreenViewModel(models, *ui, asked.mainCategoryType), asked.scrollToCategory);
    });
}

}  // namespace Tundralis
