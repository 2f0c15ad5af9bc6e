/*
 * Ties a station's world window to its view model in both directions. Init subscribes the panels,
 * buttons and advert badge to the view model's properties, and button clicks and visibility
 * changes go back to it as calls. Progress and completed panels are bound both when their flag
 * turns on and when their view model is replaced while showing. Button handlers are attached and
 * detached with the component's enabling, through hooks that derived windows extend.
 */
#include "hud/windows/CraftWorldWindowBase.h"

#include <utility>

#include "crafting/IProgressViewModel.h"
#include "hud/windows/CompleteView.h"
#include "hud/windows/ProgressView.h"
#include "crafting/views/ViewBindings.h"
#include "framework/ComponentExtensions.h"
#include "hud/ICompleteViewModel.h"
#include "hud/windows/AdIcon.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

using namespace ViewBindings;

void CraftWorldWindowBase::ReadFields(Engine::FieldReader& fields) {
    WorldWindow::ReadFields(fields);
    fields.Reference("_craftButton", _craftButton);
    fields.Reference("_getResourceButton", _getResourceButton);
    fields.Reference("_claimButton", _claimButton);
    fields.Reference("_craftProgressView", _craftProgressView);
    fields.Reference("_craftCompleteView", _craftCompleteView);
    fields.Reference("_itemsForAdIcon", _itemsForAdIcon);
    fields.Reference("_itemsForAdLabel", _itemsForAdLabel);
    fields.Reference("_getItemsAdIcon", _getItemsAdIcon);
}

// Replaces all eight references, so a part left null in the argument clears the one held before.
void CraftWorldWindowBase::SetParts(const Parts& parts) {
    _craftButton = parts.craftButton;
    _getResourceButton = parts.getResourceButton;
    _claimButton = parts.claimButton;
    _craftProgressView = parts.craftProgressView;
    _craftCompleteView = parts.craftCompleteView;
    _itemsForAdIcon = parts.itemsForAdIcon;
    _itemsForAdLabel = parts.itemsForAdLabel;
    _getItemsAdIcon = parts.getItemsAdIcon;
}

// Null is accepted, so callers can pass on a missing panel or button without a check of their own.
void CraftWorldWindowBase::Appear(Engine::GameObject* object, bool visible) {
    if (object != nullptr) Brask::ComponentExtensions::AnimateObjectAppear(visible, object, AppearDuration);
}

// Derived windows call this first and then add their own subscriptions, testing _viewModel again
// because a null view model ends this method early.
void CraftWorldWindowBase::Init(std::shared_ptr<ICraftWorldWindowViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    ICraftWorldWindowViewModel& vm = *_viewModel;
    // Flag and view model may change in either order. If the progress model is set first, the
    // handler below ignores it while the flag is false, and ShowProgress binds it once the flag
    // turns true. If the flag comes first, ShowProgress binds whatever is there, and the handler
    // below binds the new model when it arrives.
    Subscribe(vm.IsCraftProgressViewVisible(), this, [this](const bool& visible) { ShowProgress(visible); });
    SubscribeWithoutImmediateCall(vm.CraftProgressViewModel(), this,
                                  [this](const std::shared_ptr<IProgressViewModel>& progress) {
                                      if (_viewModel->IsCraftProgressViewVisible()->Value()) BindProgress(progress);
                                  });
    Subscribe(vm.IsCraftCompletedViewVisible(), this, [this](const bool& visible) { ShowCompleted(visible); });
    // Works like the progress pair above. Leaving out the immediate call avoids binding the same
    // completed model twice during Init.
    SubscribeWithoutImmediateCall(vm.CraftCompletedViewModel(), this,
                                  [this](const std::shared_ptr<ICompleteViewModel>& completed) {
                                      if (_viewModel->IsCraftCompletedViewVisible()->Value()) BindCompleted(completed);
                                  });
    // Resolves the reference at each change rather than once in Init, so a button that is missing
    // at that moment gives null, which Appear skips. The lambda captures nothing and can be copied
    // into the three subscriptions below.
    const auto button = [](const Engine::Ref<Brask::UICore::UIButton>& ref) {
        Brask::UICore::UIButton* live = ref.Get();
        return live != nullptr ? live->GetGameObject() : nullptr;
    };
    Subscribe(vm.IsCraftButtonVisible(), this, [this, button](const bool& v) { Appear(button(_craftButton), v); });
    Subscribe(vm.IsClaimButtonVisible(), this, [this, button](const bool& v) { Appear(button(_claimButton), v); });
    Subscribe(vm.IsGetResourcesButtonVisible(), this,
              [this, button](const bool& v) { Appear(button(_getResourceButton), v); });
    Subscribe(vm.ItemsForAdAmount(), this, [this](const std::string& text) { SetText(_itemsForAdLabel.Get(), text); });
    Subscribe(vm.ItemsForAdSprite(), this, [this](const std::string& icon) { SetSprite(_itemsForAdIcon.Get(), icon); });
    // The badge is given the loading flag only; whether the button around it shows is decided by
    // IsGetResourcesButtonVisible.
    Subscribe(vm.IsGetItemsAdLoadingVisible(), this, [this](const bool& loading) {
        if (AdIcon* badge = _getItemsAdIcon.Get()) badge->Setup(loading);
    });
}

void CraftWorldWindowBase::ShowProgress(bool visible) {
    ProgressView* panel = _craftProgressView.Get();
    Appear(panel != nullptr ? panel->GetGameObject() : nullptr, visible);
    // Runs on showing only, so a hidden panel keeps its last contents while it animates away.
    if (visible && _viewModel != nullptr) BindProgress(_viewModel->CraftProgressViewModel()->Value());
}

void CraftWorldWindowBase::ShowCompleted(bool visible) {
    CompleteView* panel = _craftCompleteView.Get();
    Appear(panel != nullptr ? panel->GetGameObject() : nullptr, visible);
    if (visible && _viewModel != nullptr) BindCompleted(_viewModel->CraftCompletedViewModel()->Value());
}

// Does nothing when the view model has no progress yet; the panel then keeps what it showed until
// a model arrives.
void CraftWorldWindowBase::BindProgress(std::shared_ptr<IProgressViewModel> progress) {
    // The view replaces the last craft's bindings with the new one's.
    if (ProgressView* panel = _craftProgressView.Get(); panel != nullptr && progress != nullptr)
        panel->Init(std::move(progress), *this);
}

// The complete view gets a plain reference and no observer, unlike the progress view, which takes
// shared ownership and this window as its observer.
void CraftWorldWindowBase::BindCompleted(const std::shared_ptr<ICompleteViewModel>& completed) {
    if (CompleteView* panel = _craftCompleteView.Get(); panel != nullptr && completed != nullptr) panel->Init(*completed);
}

void CraftWorldWindowBase::HandleCraftClick() {
    if (_viewModel != nullptr) _viewModel->HandleCraftButtonClick();
}

void CraftWorldWindowBase::HandleGetResourceClick() {
    if (_viewModel == nullptr) return;
    Engine::Image* icon = _itemsForAdIcon.Get();
    // Hands over the transform of the advert item's icon. A window without that icon passes null,
    // and the click still reaches the view model.
    _viewModel->HandleGetResourcesButtonClick(icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr);
}

void CraftWorldWindowBase::HandleClaimClick() {
    if (_viewModel != nullptr) _viewModel->HandleClaimButtonClick();
}

// Visibility is reported separately from enabling: these two calls inform the view model, while
// OnEnable and OnDisable wire the buttons.
void CraftWorldWindowBase::OnBecomeVisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(true);
}

void CraftWorldWindowBase::OnBecomeInvisible() {
    if (_viewModel != nullptr) _viewModel->HandleVisibilityChanged(false);
}

// The base window is enabled before the buttons are wired, and OnDisable goes the other way round.
// Derived windows extend OnEnabled and OnDisabled rather than these two, which keeps that order
// for their buttons as well.
void CraftWorldWindowBase::OnEnable() {
    WorldWindow::OnEnable();
    OnEnabled();
}

void CraftWorldWindowBase::OnDisable() {
    OnDisabled();
    WorldWindow::OnDisable();
}

// Each handler attached here with true needs its counterpart with false in OnDisabled, with the
// same button and method. The handlers test _viewModel themselves, so the window may be enabled
// before Init.
void CraftWorldWindowBase::OnEnabled() {
    Listen(_craftButton, this, &CraftWorldWindowBase::HandleCraftClick, true);
    Listen(_getResourceButton, this, &CraftWorldWindowBase::HandleGetResourceClick, true);
    Listen(_claimButton, this, &CraftWorldWindowBase::HandleClaimClick, true);
}

// A button added to OnEnabled has to be added here too, or its handler stays attached while the
// window is disabled.
void CraftWorldWindowBase::OnDisabled() {
    Listen(_craftButton, this, &CraftWorldWindowBase::HandleCraftClick, false);
    Listen(_getResourceButton, this, &CraftWorldWindowBase::HandleGetResourceClick, false);
    Listen(_claimButton, this, &CraftWorldWindowBase::HandleClaimClick, false);
}

}  // namespace Tundralis::UI
