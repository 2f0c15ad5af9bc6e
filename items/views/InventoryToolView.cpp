/*
 * Shows one gathering tool's icon and level on a button and passes taps to its view model. Init
 * replaces any earlier bindings; the icon then follows the model through the observer, while the
 * level is written once. The button is listened to between OnEnable and OnDisable.
 */
#include "items/views/InventoryToolView.h"

#include <utility>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

void InventoryToolView::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_toolIcon", _toolIcon);
    fields.Reference("_levelLabel", _levelLabel);
    fields.Reference("_button", _button);
}

void InventoryToolView::Init(std::shared_ptr<IInventoryToolViewModel> viewModel,
                             Brask::Reactive::IReactivePropertyObserver& observer) {
    // Dropped before the new model is registered, so that the old tool's icon is not written into
    // this button later.
    observer.Unsubscribe(this);
    observer.RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    if (_viewModel == nullptr) return;
    observer.Subscribe(_viewModel->ToolIcon(), this, [this](const std::string& icon) {
        if (Engine::Image* image = _toolIcon.Get()) image->SetSprite(icon);
    });
    if (Engine::Text* level = _levelLabel.Get()) level->SetText(_viewModel->ToolLevelText());
}

void InventoryToolView::OnEnable() {
    Component::OnEnable();
    _clickAction.Listen(_button.Get(), {this, &InventoryToolView::OnClick});
}

void InventoryToolView::OnDisable() {
    _clickAction.Stop();
    Component::OnDisable();
}

void InventoryToolView::OnClick() {
    if (_viewModel != nullptr) _viewModel->HandleButtonClick();
}

}  // namespace Tundralis
