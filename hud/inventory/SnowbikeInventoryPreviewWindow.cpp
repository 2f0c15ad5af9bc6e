/*
 * Adds an equip button to the snowbike preview window. Init gives the base the same view model
 * that it keeps here under its wider interface, then sets the button's visibility and label once.
 * A click goes to that view model, which changes the equipment and closes the window.
 */
#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void SnowbikeInventoryPreviewWindow::ReadFields(Engine::FieldReader& fields) {
    SnowbikePreviewWindow::ReadFields(fields);
    fields.Reference("_equipButton", _equipButton);
    fields.Reference("_equipButtonText", _equipButtonText);
}

void SnowbikeInventoryPreviewWindow::Init(std::shared_ptr<ISnowbikePreviewWindowViewModel> viewModel) {
    // The cast must come before the move, which empties viewModel. A view model of another kind
    // leaves this null and the window works as a plain preview.
    _viewModel = std::dynamic_pointer_cast<ISnowbikeInventoryPreviewWindowViewModel>(viewModel);
    SnowbikePreviewWindow::Init(std::move(viewModel));
    if (_viewModel == nullptr) return;
    if (Brask::UICore::UIButton* equip = _equipButton.Get())
        equip->GetGameObject()->SetActive(_viewModel->EquipButtonEnabled());
    if (Engine::Text* label = _equipButtonText.Get()) label->SetText(_viewModel->EquipButtonLabel());
}

void SnowbikeInventoryPreviewWindow::SubscribeEvents() {
    SnowbikePreviewWindow::SubscribeEvents();
    Listen<SnowbikeInventoryPreviewWindow>(_equipButton.Get(), &SnowbikeInventoryPreviewWindow::OnEquipButtonClicked);
}

void SnowbikeInventoryPreviewWindow::OnEquipButtonClicked() {
    if (_viewModel == nullptr || !_viewModel->EquipButtonEnabled()) return;
    // The listeners are dropped before the view model acts, since its handler hides this window.
    UnsubscribeEvents();
    _viewModel->OnEquipButtonClicked();
}

}  // namespace Tundralis::UI
