/*
 * Binds an upgrade window's parts to its view model: visibility flags animate the parts in and
 * out, and section view models fill the apply, progress and complete views. Each of those three
 * sections is filled from two sides, when its flag turns true and when its view model is replaced
 * while the flag is already true. In the other direction, button clicks and the window's own
 * visibility changes are forwarded to the view model. Buttons are listened to only between
 * OnEnable and OnDisable, and all forwarding is skipped while no view model is set.
 */
#include "upgrades/windows/UpgradeObjectGoWindow.h"

#include <utility>

#include "crafting/IProgressViewModel.h"
#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/ICompleteViewModel.h"
#include "hud/windows/CompleteView.h"
#include "hud/windows/ProgressView.h"
#include "platform/core/FieldReader.h"
#include "upgrades/windows/ApplyItemsView.h"
#include "upgrades/windows/IApplyItemsViewModel.h"
#include "upgrades/windows/IItemsForAdViewModel.h"
#include "upgrades/windows/ItemsForAdView.h"

namespace Tundralis {

using namespace ViewBindings;

void UpgradeObjectGoWindow::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_applyItemsView", _applyItemsView);
    fields.Reference("_progressView", _progressView);
    fields.Reference("_completeView", _completeView);
    fields.Reference("_upgradeButton", _upgradeButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_skipTimeButton", _skipTimeButton);
    fields.Reference("_itemsForAdView", _itemsForAdView);
}

// Tolerates a part that is not assigned, so the subscriptions below can pass their references on
// without testing them first.
void UpgradeObjectGoWindow::Appear(Engine::Component* part, bool visible) {
    if (part != nullptr)
        Brask::ComponentExtensions::AnimateObjectAppear(visible, part->GetGameObject(), AppearDuration);
}

// The flag subscriptions use Subscribe and the section ones SubscribeWithoutImmediateCall. A
// section's current view model is read in its flag handler, so an immediate call on the second
// subscription would initialise a visible section twice.
void UpgradeObjectGoWindow::Init(std::shared_ptr<IUpgradeObjectGoWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    IUpgradeObjectGoWindowViewModel& vm = *_viewModel;
    // Without an advert view neither the offer nor its button flag is subscribed to. With one, the
    // offer is passed on whenever it is non-null, whether or not the view is visible at that
    // moment.
    if (_itemsForAdView.Get() != nullptr) {
        Subscribe(vm.ItemsForAdViewModel(), this, [this](const std::shared_ptr<IItemsForAdViewModel>& offer) {
            if (ItemsForAdView* view = _itemsForAdView.Get(); view != nullptr && offer != nullptr) view->Init(offer, *this);
        });
        Subscribe(vm.IsGetItemButtonVisible(), this, [this](const bool& v) { Appear(_itemsForAdView.Get(), v); });
    }
    Subscribe(vm.IsClaimButtonVisible(), this, [this](const bool& v) { Appear(_claimButton.Get(), v); });
    Subscribe(vm.IsSkipUpgradeButtonVisible(), this, [this](const bool& v) { Appear(_skipTimeButton.Get(), v); });
    Subscribe(vm.IsUpgradeButtonVisible(), this, [this](const bool& v) { Appear(_upgradeButton.Get(), v); });
    Subscribe(vm.IsApplyItemsStateVisible(), this, [this](const bool& v) {
        Appear(_applyItemsView.Get(), v);
        // The current items are fetched at the moment the section is shown, so a replacement that
        // arrived while it was hidden is picked up here. When the flag turns false the view is
        // only animated out and keeps its last contents.
        if (ApplyItemsView* view = _applyItemsView.Get(); v && view != nullptr)
            view->Init(_viewModel->ApplyItemsViewModel()->Value(), *this);
    });
    Subscribe(vm.IsUpgradingStateVisible(), this, [this](const bool& v) {
        Appear(_progressView.Get(), v);
        if (UI::ProgressView* view = _progressView.Get(); v && view != nullptr)
            view->Init(_viewModel->UpgradingProgressViewModel()->Value(), *this);
    });
    // Unlike the other two sections, the complete view takes its view model by reference, so a
    // null one must be filtered out before the call. The section then still appears but is not
    // initialised.
    Subscribe(vm.IsCompletedStateVisible(), this, [this](const bool& v) {
        Appear(_completeView.Get(), v);
        const auto& completed = _viewModel->CompleteViewModel()->Value();
        if (UI::CompleteView* view = _completeView.Get(); v && view != nullptr && completed != nullptr) view->Init(*completed);
    });
    // Covers a replacement while the section is on screen, when the flag does not change and its
    // handler would not run. For a hidden section the new items are ignored, since showing it
    // reads them anyway.
    SubscribeWithoutImmediateCall(vm.ApplyItemsViewModel(), this, [this](const std::shared_ptr<IApplyItemsViewModel>& items) {
        if (ApplyItemsView* view = _applyItemsView.Get(); view != nullptr && _viewModel->IsApplyItemsStateVisible()->Value())
            view->Init(items, *this);
    });
    // The same rule for the progress section: if a second upgrade's view model replaces the first
    // while the flag stays true, this handler alone switches the view over.
    SubscribeWithoutImmediateCall(vm.UpgradingProgressViewModel(), this,
                                  [this](const std::shared_ptr<IProgressViewModel>& progress) {
                                      if (UI::ProgressView* view = _progressView.Get();
                                          view != nullptr && _viewModel->IsUpgradingStateVisible()->Value())
                                          view->Init(progress, *this);
                                  });
    // The flag and the view model can change in either order. If the flag came first with a null
    // view model, the section is initialised here once the real one arrives.
    SubscribeWithoutImmediateCall(vm.CompleteViewModel(), this, [this](const std::shared_ptr<ICompleteViewModel>& completed) {
        if (UI::CompleteView* view = _completeView.Get();
            view != nullptr && completed != nullptr && _viewModel->IsCompletedStateVisible()->Value())
            view->Init(*completed);
    });
}

// A click can arrive before Init has supplied a view model, so the click handlers test for one and
// otherwise do nothing.
void UpgradeObjectGoWindow::OnUpgradeClick() {
    if (_viewModel != nullptr) _viewModel->HandleUpgradeButtonClick();
}

void UpgradeObjectGoWindow::OnClaimClick() {
    if (_viewModel != nullptr) _viewModel->HandleClaimButtonClick();
}

void UpgradeObjectGoWindow::OnSkipClick() {
    if (_viewModel != nullptr) _viewModel->HandleSkipTimeButtonClick();
}

// Passes the window's visibility on, so the view model can react to it; changes before Init are
// dropped and not replayed later.
void UpgradeObjectGoWindow::OnBecomeVisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(true);
}

void UpgradeObjectGoWindow::OnBecomeInvisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(false);
}

// The final argument adds the listener when true and removes it when false. Each line needs its
// counterpart in OnDisable with the same button and method, or a window enabled twice would handle
// one click twice.
void UpgradeObjectGoWindow::OnEnable() {
    WorldWindow::OnEnable();
    Listen(_upgradeButton, this, &UpgradeObjectGoWindow::OnUpgradeClick, true);
    Listen(_claimButton, this, &UpgradeObjectGoWindow::OnClaimClick, true);
    Listen(_skipTimeButton, this, &UpgradeObjectGoWindow::OnSkipClick, true);
}

// Undoes OnEnable in the opposite order: the listeners go first, the base class last. A button
// added to one method must be added to the other.
void UpgradeObjectGoWindow::OnDisable() {
    Listen(_upgradeButton, this, &UpgradeObjectGoWindow::OnUpgradeClick, false);
    Listen(_claimButton, this, &UpgradeObjectGoWindow::OnClaimClick, false);
    Listen(_skipTimeButton, this, &UpgradeObjectGoWindow::OnSkipClick, false);
    WorldWindow::OnDisable();
}

}  // namespace Tundralis
