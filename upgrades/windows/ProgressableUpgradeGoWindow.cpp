/*
 * Connects the station window to its view model in both directions. Init subscribes to flags that
 * show or hide parts and to the properties holding the section view models; a section is filled
 * when its flag turns true, or when its view model is replaced while the flag is true, so the
 * order of the two changes does not matter. In the other direction, button clicks and visibility
 * changes are forwarded to the view model. The button listeners are tied to OnEnable and
 * OnDisable, not to Init.
 */
#include "upgrades/windows/ProgressableUpgradeGoWindow.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/windows/AdIcon.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"
#include "upgrades/windows/IProgresableUpgradeProgressViewModel.h"
#include "upgrades/windows/IProgressableUpgradeAvailableViewModel.h"
#include "upgrades/windows/IProgressableUpgradeCompletedViewModel.h"
#include "upgrades/windows/ProgressableUpgradeAvailableView.h"
#include "upgrades/windows/ProgressableUpgradeCompletedView.h"
#include "upgrades/windows/ProgressableUpgradeProgressView.h"

namespace Tundralis {

using namespace ViewBindings;

void ProgressableUpgradeGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_upgradeButton", _upgradeButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_skipTimeButton", _skipTimeButton);
    fields.Reference("_getResourceButton", _getResourceButton);
    fields.Reference("_upgradeAvailableView", _upgradeAvailableView);
    fields.Reference("_inProgressView", _inProgressView);
    fields.Reference("_completedView", _completedView);
    fields.Reference("_itemsForAdIcon", _itemsForAdIcon);
    fields.Reference("_itemsForAdLabel", _itemsForAdLabel);
    fields.Reference("_getItemsAdIcon", _getItemsAdIcon);
}

// A part whose reference is not live arrives here as null and is skipped.
void ProgressableUpgradeGoWindow::Appear(Engine::GameObject* part, bool visible) {
    if (part != nullptr) Brask::ComponentExtensions::AnimateObjectAppear(visible, part, AppearDuration);
}

void ProgressableUpgradeGoWindow::Init(std::shared_ptr<IProgressableUpgradeGoWindowViewModel> viewModel,
                                       IModelsHolder* models) {
    // Set before subscribing, because Subscribe may call the offer callback at once and that
    // callback passes the models on.
    _models = models;
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The member is tested because the parameter has been moved from; with no view model nothing
    // is subscribed.
    if (_viewModel == nullptr) return;
    IProgressableUpgradeGoWindowViewModel& vm = *_viewModel;
    // Gives the game object behind a reference, or null when the component is gone. The callbacks
    // below copy this helper, since they outlive Init; for the same reason they go through
    // _viewModel and not the local vm.
    const auto object = [](auto& ref) -> Engine::GameObject* {
        auto* live = ref.Get();
        return live != nullptr ? live->GetGameObject() : nullptr;
    };
    // The offer is read from its property when the flag turns true, so one that changed while the
    // section was hidden is picked up here. Turning false only starts the hiding; the content
    // stays bound.
    Subscribe(vm.IsUpgradeAvailableViewVisible(), this, [this, object](const bool& v) {
        Appear(object(_upgradeAvailableView), v);
        if (ProgressableUpgradeAvailableView* view = _upgradeAvailableView.Get(); v && view != nullptr)
            view->Init(_viewModel->UpgradeAvailableViewModel()->Value(), *this, _models);
    });
    Subscribe(vm.IsInProgressViewVisible(), this, [this, object](const bool& v) {
        Appear(object(_inProgressView), v);
        if (v) BindProgress(_viewModel->InProgressViewModel()->Value());
    });
    // The same pattern as the offer. The property may hold null, in which case the section keeps
    // its earlier icon.
    Subscribe(vm.IsCompletedViewVisible(), this, [this, object](const bool& v) {
        Appear(object(_completedView), v);
        if (v) BindCompleted(_viewModel->CompletedViewModel()->Value());
    });
    // The buttons have no content to fill, so their flags only drive the animation. Showing or
    // hiding one does not touch its click listener.
    Subscribe(vm.IsUpgradeButtonVisible(), this, [this, object](const bool& v) { Appear(object(_upgradeButton), v); });
    Subscribe(vm.IsClaimButtonVisible(), this, [this, object](const bool& v) { Appear(object(_claimButton), v); });
    Subscribe(vm.IsSkipButtonVisible(), this, [this, object](const bool& v) { Appear(object(_skipTimeButton), v); });
    Subscribe(vm.IsGetResourcesButtonVisible(), this,
              [this, object](const bool& v) { Appear(object(_getResourceButton), v); });
    Subscribe(vm.ItemsForAdIcon(), this, [this](const std::string& icon) { SetSprite(_itemsForAdIcon.Get(), icon); });
    Subscribe(vm.ItemsForAdAmount(), this, [this](const std::string& text) { SetText(_itemsForAdLabel.Get(), text); });
    Subscribe(vm.IsGetItemsAdLoadingVisible(), this, [this](const bool& loading) {
        if (UI::AdIcon* badge = _getItemsAdIcon.Get()) badge->Setup(loading);
    });
    // No immediate call here or in the two subscriptions below: the flag subscriptions above have
    // already filled the sections that start visible, and a second call would fill them twice. A
    // view model that arrives while its flag is false is ignored, because the flag callback reads
    // the property again when it turns true.
    SubscribeWithoutImmediateCall(vm.UpgradeAvailableViewModel(), this,
                                  [this](const std::shared_ptr<IProgressableUpgradeAvailableViewModel>& offer) {
                                      if (ProgressableUpgradeAvailableView* view = _upgradeAvailableView.Get();
                                          view != nullptr && _viewModel->IsUpgradeAvailableViewVisible()->Value())
                                          view->Init(offer, *this, _models);
                                  });
    SubscribeWithoutImmediateCall(vm.InProgressViewModel(), this,
                                  [this](const std::shared_ptr<IProgresableUpgradeProgressViewModel>& progress) {
                                      if (_viewModel->IsInProgressViewVisible()->Value()) BindProgress(progress);
                                  });
    SubscribeWithoutImmediateCall(vm.CompletedViewModel(), this,
                                  [this](const std::shared_ptr<IProgressableUpgradeCompletedViewModel>& completed) {
                                      if (_viewModel->IsCompletedViewVisible()->Value()) BindCompleted(completed);
                                  });
}

void ProgressableUpgradeGoWindow::BindProgress(const std::shared_ptr<IProgresableUpgradeProgressViewModel>& progress) {
    // The window passes itself as the observer, so the section's subscriptions are made through
    // the window.
    if (ProgressableUpgradeProgressView* view = _inProgressView.Get()) view->Init(progress, *this);
}

void ProgressableUpgradeGoWindow::BindCompleted(const std::shared_ptr<IProgressableUpgradeCompletedViewModel>& completed) {
    // A raw pointer is enough, as the completed view does not keep it.
    if (ProgressableUpgradeCompletedView* view = _completedView.Get()) view->Init(completed.get());
}

// The listeners are attached in OnEnable, which does not wait for Init, so the click handlers
// check for a missing view model.
void ProgressableUpgradeGoWindow::OnUpgradeClick() {
    if (_viewModel != nullptr) _viewModel->HandleUpgradeButtonClick();
}

void ProgressableUpgradeGoWindow::OnClaimClick() {
    if (_viewModel != nullptr) _viewModel->HandleClaimButtonClick();
}

void ProgressableUpgradeGoWindow::OnSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeButtonClick();
}

void ProgressableUpgradeGoWindow::OnGetResourceClick() {
    if (_viewModel == nullptr) return;
    Engine::Image* icon = _itemsForAdIcon.Get();
    // Hands over the transform of the item icon, or null when the icon is gone; the click is
    // forwarded either way.
    _viewModel->HandleGetResourceButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

// Visibility is passed on only while there is a view model; Init does not repeat a change that
// came before it.
void ProgressableUpgradeGoWindow::OnBecomeVisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(true);
}

void ProgressableUpgradeGoWindow::OnBecomeInvisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(false);
}

// The base is enabled first and disabled last, so the listeners exist only while the base is
// enabled.
void ProgressableUpgradeGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    Listen(_upgradeButton, this, &ProgressableUpgradeGoWindow::OnUpgradeClick, true);
    Listen(_claimButton, this, &ProgressableUpgradeGoWindow::OnClaimClick, true);
    Listen(_skipTimeButton, this, &ProgressableUpgradeGoWindow::OnSkipClick, true);
    Listen(_getResourceButton, this, &ProgressableUpgradeGoWindow::OnGetResourceClick, true);
}

// Removes exactly the pairs of button and handler that OnEnable added. The two lists must stay in
// step, or a handler left behind would be added again at the next enable.
void ProgressableUpgradeGoWindow::OnDisable() {
    Listen(_upgradeButton, this, &ProgressableUpgradeGoWindow::OnUpgradeClick, false);
    Listen(_claimButton, this, &ProgressableUpgradeGoWindow::OnClaimClick, false);
    Listen(_skipTimeButton, this, &ProgressableUpgradeGoWindow::OnSkipClick, false);
    Listen(_getResourceButton, this, &ProgressableUpgradeGoWindow::OnGetResourceClick, false);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis
