/*
 * Shows one hand-over cell and passes its taps to the view model. Init stores the view model
 * through the observer, subscribes to the count and the state, and reads the icon, name and
 * movement source just once. The buttons are hooked in OnEnable and unhooked in OnDisable,
 * independently of Init, so a tap may find no view model; both tap handlers check for that.
 */
#include "upgrades/windows/ItemView.h"

#include <utility>

#include "crafting/views/ViewBindings.h"
#include "platform/core/FieldReader.h"
#include "platform/ui/RectTransform.h"

namespace Tundralis {

using namespace ViewBindings;

void ItemView::ReadFields(Engine::FieldReader& fields) {
    fields.Reference("_itemName", _itemName);
    fields.Reference("_countLabel", _countLabel);
    fields.Reference("_itemIcon", _itemIcon);
    fields.Reference("_actionState", _actionState);
    fields.Reference("_actionDoneState", _actionDoneState);
    fields.Reference("_actionButton", _actionButton);
    fields.Reference("_findButton", _findButton);
    _actionButtonHasNoItemsSprite = fields.String("_actionButtonHasNoItemsSprite");
    _actionButtonHasItemsSprite = fields.String("_actionButtonHasItemsSprite");
    fields.Reference("_actionImage", _actionImage);
    _countLabelDoneColor = fields.ColorValue("_countLabelDoneColor", _countLabelDoneColor);
    _countLabelCanDoColor = fields.ColorValue("_countLabelCanDoColor", _countLabelCanDoColor);
    _countLabelCannotDoColor = fields.ColorValue("_countLabelCannotDoColor", _countLabelCannotDoColor);
}

void ItemView::Init(std::shared_ptr<IItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer) {
    // Registered with the observer: the binding disposes it.
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->Count(), this, [this](const std::string& count) { SetText(_countLabel.Get(), count); });
    observer.Subscribe(_viewModel->CurrentActionState(), this, [this](const ActionState& state) { SetState(state); });
    _resourceMovementSource = _viewModel->ResourceMovementSource();
    SetSprite(_itemIcon.Get(), _viewModel->ItemIcon());
    SetText(_itemName.Get(), _viewModel->ItemName());
}

// The done look and the button look are switched as a pair, so they are not shown together. With 2
// of 5 handed over and some owned the state is CanDo, and the button takes the has-items sprite;
// with none owned it is CannotDo and takes the other. For Done the sprite is left alone, as the
// button's object is switched off.
void ItemView::SetState(ActionState state) {
    const bool done = state == ActionState::Done;
    SetActive(_actionDoneState.Get(), done);
    SetActive(_actionState.Get(), !done);
    if (Engine::Text* count = _countLabel.Get())
        count->SetColor(done ? _countLabelDoneColor
                        : state == ActionState::CanDo ? _countLabelCanDoColor
                                                      : _countLabelCannotDoColor);
    if (!done)
        SetSprite(_actionImage.Get(),
                  state == ActionState::CanDo ? _actionButtonHasItemsSprite : _actionButtonHasNoItemsSprite);
}

// The id is ignored: the cell has a single icon, so a flight lands there whatever the item. The
// result is null when the icon is not set, and callers must allow for that.
Engine::RectTransform* ItemView::GetDestination(ItemId) {
    Engine::Image* icon = _itemIcon.Get();
    return icon != nullptr ? icon->GetComponent<Engine::RectTransform>() : nullptr;
}

void ItemView::OnActionButtonClick() {
    // The view passes itself as the flight's destination, along with the source text it copied in
    // Init.
    if (_viewModel != nullptr) _viewModel->HandleActionButtonClick(*this, _resourceMovementSource);
}

void ItemView::OnFindButtonClick() {
    if (_viewModel != nullptr) _viewModel->HandleFindButtonClick();
}

void ItemView::OnEnable() {
    Listen(_actionButton, this, &ItemView::OnActionButtonClick, true);
    Listen(_findButton, this, &ItemView::OnFindButtonClick, true);
}

void ItemView::OnDisable() {
    // Mirrors OnEnable, so switching the cell off and on again does not leave a handler hooked
    // twice.
    Listen(_actionButton, this, &ItemView::OnActionButtonClick, false);
    Listen(_findButton, this, &ItemView::OnFindButtonClick, false);
}

}  // namespace Tundralis
