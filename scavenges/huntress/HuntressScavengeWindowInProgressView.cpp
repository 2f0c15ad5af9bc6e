/*
 * Shows the running hunt by binding widgets to the properties of its view model and sending the
 * two button clicks back to it. `Init` makes the bindings through the observer it is given, while
 * the buttons listen only between `OnEnable` and `OnDisable`. The view decides nothing about the
 * hunt; the one thing it adds is the list of item icons from the loot entry, which a claim uses as
 * starting points.
 */
#include "scavenges/huntress/HuntressScavengeWindowInProgressView.h"

#include <string>
#include <utility>

#include "crafting/views/ViewBindings.h"
#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"
#include "scavenges/huntress/HuntressIdleLootWindowItemView.h"
#include "scavenges/huntress/HuntressScavengeWindowInProgressViewModel.h"

namespace Tundralis {

void HuntressScavengeWindowInProgressView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_skipButton", _skipButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_progressBar", _progressBar);
    fields.Reference("_completedText", _completedText);
    fields.Reference("_progressValue", _progressValue);
    fields.Reference("_notificationIcon", _notificationIcon);
    fields.Reference("_scavengeItemView", _scavengeItemView);
}

void HuntressScavengeWindowInProgressView::Init(std::shared_ptr<HuntressScavengeWindowInProgressViewModel> viewModel,
                                                Brask::Reactive::IReactivePropertyObserver& observer) {
    // Hands the view model over to the member, so the null test and the bindings below must use
    // `_viewModel` and not the moved argument.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    HuntressScavengeWindowInProgressViewModel& vm = *_viewModel;
    observer.Subscribe(&vm.IsClaimButtonVisible(), this,
                       [this](const bool& visible) { ViewBindings::SetActive(_claimButton.Get(), visible); });
    observer.Subscribe(&vm.IsSkipButtonVisible(), this,
                       [this](const bool& visible) { ViewBindings::SetActive(_skipButton.Get(), visible); });
    // Each lambda fetches its widget when a value arrives instead of keeping a raw pointer from
    // the time of binding.
    observer.Subscribe(&vm.Progress(), this, [this](const float& progress) { ViewBindings::SetFill(_progressBar.Get(), progress); });
    observer.Subscribe(&vm.TimeLeftText(), this,
                       [this](const std::string& text) { ViewBindings::SetText(_progressValue.Get(), text); });
    // The completed mark and the time left share one place in the states: completed turns icon and
    // text on and the time off, running does the opposite.
    observer.Subscribe(&vm.IsCompletedStateVisible(), this, [this](const bool& completed) {
        ViewBindings::SetActive(_notificationIcon.Get(), completed);
        ViewBindings::SetActive(_completedText.Get(), completed);
        // `_progressValue` is a text component, so its game object has to be fetched and the
        // reference tested first; the two above refer to game objects directly.
        if (Engine::Text* time = _progressValue.Get()) time->GetGameObject()->SetActive(!completed);
    });
}

void HuntressScavengeWindowInProgressView::HandleClaimButtonClick() {
    if (_viewModel == nullptr) return;
    // Stands in when there is no loot entry. The claim still goes through, but with no icons no
    // item finds a starting point and nothing flies.
    static const HuntressScavengeWindowInProgressViewModel::ItemIcons none;
    HuntressIdleLootWindowItemView* entry = _scavengeItemView.Get();
    _viewModel->OnClaimButtonClick(entry != nullptr ? entry->ItemIcons() : none);
}

void HuntressScavengeWindowInProgressView::HandleSkipButtonClick() {
    if (_viewModel != nullptr) _viewModel->OnSkipTimeButtonClick();
}

void HuntressScavengeWindowInProgressView::OnEnable() {
    // Enabling may come before `Init`, which is why both click handlers test the view model.
    ViewBindings::Listen(_claimButton, this, &HuntressScavengeWindowInProgressView::HandleClaimButtonClick, true);
    ViewBindings::Listen(_skipButton, this, &HuntressScavengeWindowInProgressView::HandleSkipButtonClick, true);
}

void HuntressScavengeWindowInProgressView::OnDisable() {
    // Must name the same buttons and methods as `OnEnable`, or a disabled section would go on
    // reacting to clicks.
    ViewBindings::Listen(_claimButton, this, &HuntressScavengeWindowInProgressView::HandleClaimButtonClick, false);
    ViewBindings::Listen(_skipButton, this, &HuntressScavengeWindowInProgressView::HandleSkipButtonClick, false);
}

}  // namespace Tundralis
