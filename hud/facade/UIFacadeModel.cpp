/*
 * Opens, hides and queries screens through callbacks that subsystems register at run time. The
 * callbacks sit in function-local statics shared by all facades, while each facade supplies the
 * holder passed to them. A show request looks up its screen, logs a warning if no opener is there,
 * and otherwise hands the opener the holder, this facade and the request. The shop adds a check
 * against a second window, and the get-more-items window first builds a view model that decides
 * whether anything is shown. Registration must come before the call that needs it, because a
 * failed request is not kept for later.
 */
#include "hud/facade/UIFacadeModel.h"

#include <map>
#include <optional>
#include <utility>

#include "hud/IGetMoreItemsWindowViewModel.h"
#include "platform/core/Log.h"

namespace Tundralis::UI {

namespace {

// Built on the first call, so a subsystem that registers during static initialisation still finds
// a constructed map.
std::map<UIFacadeScreen, UIFacadeScreenOpener>& Openers() {
    static std::map<UIFacadeScreen, UIFacadeScreenOpener> openers;
    return openers;
}

std::map<UIFacadeScreen, std::function<void(IModelsHolder&)>>& UIFacadeModelHiders() {
    static std::map<UIFacadeScreen, std::function<void(IModelsHolder&)>> hiders;
    return hiders;
}

std::optional<UIFacadeGetMoreItems>& GetMore() {
    static std::optional<UIFacadeGetMoreItems> opener;
    return opener;
}

void WarnMissing(UIFacadeScreen screen) {
    Engine::Log::Warning("[UIFacadeModel] " + std::string(Brask::EnumName(screen)) +
                         " cannot be opened: its screen is not built yet");
}

UIFacadeModel::SkipTimeWindowsFactory& SkipTimeWindowsMaker() {
    static UIFacadeModel::SkipTimeWindowsFactory make;
    return make;
}

std::function<void(IModelsHolder&, const UIFacadeRequest&)>& ShopRedraw() {
    static std::function<void(IModelsHolder&, const UIFacadeRequest&)> redraw;
    return redraw;
}

std::function<bool(IModelsHolder&)>& GetMoreOpenCheck() {
    static std::function<bool(IModelsHolder&)> check;
    return check;
}

}  // namespace

void UIFacadeModel::RegisterScreen(UIFacadeScreen screen, UIFacadeScreenOpener opener) {
    // Registering a screen again replaces its earlier opener.
    Openers()[screen] = std::move(opener);
}

void UIFacadeModel::RegisterScreenHide(UIFacadeScreen screen, std::function<void(IModelsHolder&)> hide) {
    UIFacadeModelHiders()[screen] = std::move(hide);
}

void UIFacadeModel::RegisterGetMoreItems(UIFacadeGetMoreItems opener) { GetMore() = std::move(opener); }

void UIFacadeModel::RegisterShopRedraw(std::function<void(IModelsHolder&, const UIFacadeRequest&)> redraw) {
    ShopRedraw() = std::move(redraw);
}

void UIFacadeModel::RegisterGetMoreItemsOpenCheck(std::function<bool(IModelsHolder&)> isOnStackOrQueued) {
    GetMoreOpenCheck() = std::move(isOnStackOrQueued);
}

void UIFacadeModel::UnregisterScreens() {
    Openers().clear();
    UIFacadeModelHiders().clear();
    GetMore().reset();
    GetMoreOpenCheck() = nullptr;
    ShopRedraw() = nullptr;
}

void UIFacadeModel::RegisterSkipTimeWindows(SkipTimeWindowsFactory make) { SkipTimeWindowsMaker() = std::move(make); }

UIFacadeModel::UIFacadeModel(IModelsHolder& modelsHolder)
    : SharedWorldWindows(modelsHolder), ShopItemOffers(modelsHolder), _modelsHolder(modelsHolder) {}

UIFacadeModel::~UIFacadeModel() = default;

// The factory runs only while the pointer is null, so one registered late, or one that returned
// null before, gets its chance at the next call. Once made, the object is kept by this facade, and
// registering another factory does not replace it.
ISkipTimeWindows* UIFacadeModel::SkipTimeWindows() {
    if (_skipTimeWindows == nullptr && SkipTimeWindowsMaker()) _skipTimeWindows = SkipTimeWindowsMaker()(_modelsHolder);
    if (_skipTimeWindows == nullptr) Engine::Log::Warning("[UIFacadeModel] SkipTimeWindow cannot be opened: it is not built yet");
    return _skipTimeWindows.get();
}

void UIFacadeModel::ShowCraftSkip(WorkshopId workshop) {
    if (ISkipTimeWindows* skips = SkipTimeWindows()) skips->ShowCraftSkip(workshop);
}

void UIFacadeModel::ShowIdleLootSkip(IdleLootGeneratorGroupId group) {
    if (ISkipTimeWindows* skips = SkipTimeWindows()) skips->ShowIdleLootSkip(group);
}

void UIFacadeModel::ShowLootDeliverySkip(const SerializableGuid& deliverySourceId) {
    if (ISkipTimeWindows* skips = SkipTimeWindows()) skips->ShowLootDeliverySkip(deliverySourceId);
}

// An entry without a show function counts as missing. The returned pointer leads into the shared
// map: registering other screens leaves it valid, but UnregisterScreens ends it, so use it at once
// and do not store it.
const UIFacadeScreenOpener* UIFacadeModel::Opener(UIFacadeScreen screen) const {
    auto found = Openers().find(screen);
    if (found == Openers().end() || !found->second.show) {
        WarnMissing(screen);
        return nullptr;
    }
    return &found->second;
}

// The open check is optional: an opener registered without one shows the shop on each call.
void UIFacadeModel::ShowShopWindow(UIFacadeRequest request) {
    const UIFacadeScreenOpener* shop = Opener(UIFacadeScreen::Shop);
    if (shop == nullptr) return;
    // A second call in the same frame sees the first show queued.
    if (shop->isOnStackOrQueued && shop->isOnStackOrQueued(_modelsHolder)) return;
    shop->show(_modelsHolder, *this, request);
}

void UIFacadeModel::RedrawShopWindow(const UIFacadeRequest& request) {
    // An empty callback is skipped without a warning. Whether a shop is open is not checked here,
    // so the registered callback has to decide that.
    if (const auto& redraw = ShopRedraw()) redraw(_modelsHolder, request);
}

void UIFacadeModel::Show(UIFacadeScreen screen, UIFacadeRequest request) {
    // The shop is routed through its own method so that the check for an open or queued window
    // also holds for callers of Show. The other screens go straight to their opener.
    if (screen == UIFacadeScreen::Shop) {
        ShowShopWindow(std::move(request));
        return;
    }
    if (const UIFacadeScreenOpener* opener = Opener(screen)) opener->show(_modelsHolder, *this, request);
}

void UIFacadeModel::Hide(UIFacadeScreen screen) {
    auto found = UIFacadeModelHiders().find(screen);
    if (found != UIFacadeModelHiders().end() && found->second) found->second(_modelsHolder);
}

bool UIFacadeModel::IsOnStackOrQueued(UIFacadeScreen screen) const {
    auto found = Openers().find(screen);
    // Does not use Opener, so asking about an unregistered screen gives false without logging a
    // warning.
    return found != Openers().end() && found->second.isOnStackOrQueued && found->second.isOnStackOrQueued(_modelsHolder);
}

void UIFacadeModel::ShowGetMoreItemsWindow(const std::vector<ItemTypeAmountPair>& requiredItems,
                                           const std::string& placement) {
    const auto& opener = GetMore();
    // Both callbacks are checked before either runs, so no view model is built that could not be
    // shown afterwards.
    if (!opener || !opener->makeViewModel || !opener->show) {
        WarnMissing(UIFacadeScreen::GetMoreItems);
        return;
    }
    std::shared_ptr<IGetMoreItemsWindowViewModel> viewModel = opener->makeViewModel(requiredItems, placement, _modelsHolder);
    if (viewModel == nullptr) return;
    // An empty view model never reaches show, so it has to be disposed here. A filled one is moved
    // into show, and this method keeps no reference to it.
    if (viewModel->IsEmpty()) {
        viewModel->Dispose();
        return;
    }
    opener->show(std::move(viewModel), _modelsHolder);
}

bool UIFacadeModel::IsGetMoreItemsWindowOpen() const {
    const auto& check = GetMoreOpenCheck();
    return check && check(_modelsHolder);
}

}  // namespace Tundralis::UI
