/*
 * Shows one equipment item's details and passes clicks on to its view model. Init copies the texts
 * and the equip button's state once, while the click handlers are bound on enable and dropped on
 * disable. The two are independent, so either may come first. The window decides nothing itself:
 * closing and equipping are left to the view model.
 */
#include "hud/inventory/EquipmentWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void EquipmentWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_headerText", _headerText);
    fields.Reference("_equipmentItemShowcaseView", _equipmentItemShowcaseView);
    fields.Reference("_equipButton", _equipButton);
    fields.Reference("_closeButton", _closeButton);
    fields.Reference("_bgButton", _bgButton);
    fields.Reference("_equipButtonText", _equipButtonText);
    fields.Reference("_equipmentTypeText", _equipmentTypeText);
}

void EquipmentWindow::Init(std::shared_ptr<IEquipmentWindowViewModel> viewModel) {
    // Nothing to bind: the values are fixed when the view model is built.
    _viewModel = std::move(viewModel);
    // A null view model leaves the widgets as they were, and clicks then do nothing.
    if (_viewModel == nullptr) return;
    if (const IEquipmentItemShowcaseViewModel* showcase = _viewModel->EquipmentItemShowcaseViewModel())
        if (EquipmentItemShowcaseView* view = _equipmentItemShowcaseView.Get()) view->Init(*showcase);
    if (Engine::Text* header = _headerText.Get()) header->SetText(_viewModel->HeaderText());
    if (Engine::Text* type = _equipmentTypeText.Get()) type->SetText(_viewModel->EquipmentTypeText());
    if (Engine::Text* label = _equipButtonText.Get()) label->SetText(_viewModel->EquipButtonText());
    if (Brask::UICore::UIButtonWithVisuals* equip = _equipButton.Get()) {
        // Two separate states: whether the button is there at all, and which of its looks it
        // wears.
        equip->GetGameObject()->SetActive(_viewModel->IsEquipButtonVisible());
        equip->ToggleVisualState(_viewModel->IsEquipStateActive());
    }
}

// Ties the handler to this window and keeps the listening in _bound, whose entries are the
// window's only hold on its button clicks.
void EquipmentWindow::Bind(Brask::UICore::UIButton* button, void (EquipmentWindow::*handler)()) {
    Brask::UICore::UIButtonEvent::Action action(this, handler);
    _bound.emplace_back(button, std::move(action));
}

void EquipmentWindow::OnEnable() {
    Window::OnEnable();
    // Starts from an empty list, so one click cannot reach a handler twice through bindings left
    // from before.
    _bound.clear();
    Bind(_bgButton.Get(), &EquipmentWindow::OnClose);
    Bind(_closeButton.Get(), &EquipmentWindow::OnClose);
    Bind(_equipButton.Get(), &EquipmentWindow::OnEquip);
}

// Clicks are released before the base class does its own disabling.
void EquipmentWindow::OnDisable() {
    _bound.clear();
    Window::OnDisable();
}

// Only reports the click; the window is not hidden here. The check covers clicks that arrive
// before Init.
void EquipmentWindow::OnClose() {
    if (_viewModel != nullptr) _viewModel->HandleCloseButtonClick();
}

void EquipmentWindow::OnEquip() {
    if (_viewModel != nullptr) _viewModel->HandleEquipButtonClick();
}

}  // namespace Tundralis::UI
