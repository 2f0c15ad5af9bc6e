/*
 * Shows one role button of an NPC map entry and passes its taps to the view model. Init takes the
 * view model through the observer, subscribes the exclamation mark and writes the rest once.
 * OnEnable and OnDisable add and remove the click handlers, independently of Init.
 */
#include "scavenges/npcmap/NpcMapItemButtonView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void NpcMapItemButtonView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_typeImage", _typeImage);
    fields.Reference("_typeBgImage", _typeBgImage);
    fields.Reference("_activeButtonText", _activeButtonText);
    fields.Reference("_inactiveButtonText", _inactiveButtonText);
    fields.Reference("_activeButton", _activeButton);
    fields.Reference("_inactiveButton", _inactiveButton);
    fields.Reference("_exclamationMark", _exclamationMark);
}

void NpcMapItemButtonView::Init(std::shared_ptr<INpcMapItemButtonViewModel> viewModel,
                                Brask::Reactive::IReactivePropertyObserver& observer) {
    // The parameter is moved from here, so the code below reads _viewModel. If that is null, the
    // widgets are left as they were.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->ShowCraftFinishedNotification(), this,
                       [this](const bool& shown) { ViewBindings::SetActive(_exclamationMark.Get(), shown); });
    ViewBindings::SetSprite(_typeImage.Get(), _viewModel->TypeIcon());
    ViewBindings::SetSprite(_typeBgImage.Get(), _viewModel->TypeBgIcon());
    ViewBindings::SetText(_activeButtonText.Get(), _viewModel->ButtonText());
    ViewBindings::SetText(_inactiveButtonText.Get(), _viewModel->ButtonText());
    // Exactly one of the two buttons is switched on. The state is not subscribed, so a change of
    // IsActive needs another Init to show.
    ViewBindings::SetActive(_activeButton.Get(), _viewModel->IsActive());
    ViewBindings::SetActive(_inactiveButton.Get(), !_viewModel->IsActive());
}

// The click handlers are bound to the view, so a tap reaches the view model of the latest Init;
// before the first Init it is ignored.
void NpcMapItemButtonView::HandleActiveClick() {
    if (_viewModel != nullptr) _viewModel->HandleActiveButtonClick();
}

void NpcMapItemButtonView::HandleInactiveClick() {
    if (_viewModel != nullptr) _viewModel->HandleInactiveButtonClick();
}

void NpcMapItemButtonView::OnEnable() {
    ViewBindings::Listen(_activeButton, this, &NpcMapItemButtonView::HandleActiveClick, true);
    ViewBindings::Listen(_inactiveButton, this, &NpcMapItemButtonView::HandleInactiveClick, true);
}

// Mirrors OnEnable, so that hiding and showing the view again does not leave a handler listening
// twice.
void NpcMapItemButtonView::OnDisable() {
    ViewBindings::Listen(_activeButton, this, &NpcMapItemButtonView::HandleActiveClick, false);
    ViewBindings::Listen(_inactiveButton, this, &NpcMapItemButtonView::HandleInactiveClick, false);
}

}  // namespace Tundralis::UI
