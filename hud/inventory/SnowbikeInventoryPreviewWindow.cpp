#include "hud/inventory/SnowbikeInventoryPreviewWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"

namespace Tundralis::UI {

void SnowbikeInventoryPreviewWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_headerText", _headerText);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_bgBackButton", _bgBackButton);
    fields.Reference("_previewView", _previewView);
    fields.Reference("_equipButton", _equipButton);
    fields.Reference("_equipButtonText", _equipButtonText);
}

void SnowbikeInventoryPreviewWindow::Init(std::shared_ptr<ISnowbikeInventoryPreviewWindowViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    if (_viewModel == nullptr) return;
    if (Engine::Text* header = _headerText.Get()) header->SetText(_viewModel->Title());
    if (SnowbikePreviewView* preview = _previewView.Get()) preview->Init(_viewModel->PreviewViewModel(), *this);
    if (Brask::UICore::UIButton* equip = _equipButton.Get())
        equip->GetGameObject()->SetActive(_viewModel->EquipButtonEnabled());
    if (Engine::Text* label = _equipButtonText.Get()) label->SetText(_viewModel->EquipButtonLabel());
}

void SnowbikeInventoryPreviewWindow::Listen(Brask::UICore::UIButton* button,
                                            void (SnowbikeInventoryPreviewWindow::*handler)()) {
    if (button == nullptr) return;
    Brask::UICore::UIButtonEvent::Action action(this, handler);
    button->onClick().AddListener(action);
    _bound.emplace_back(Engine::Ref<Brask::UICore::UIButton>(button), std::move(action));
}

void SnowbikeInventoryPreviewWindow::UnsubscribeEvents() {
    for (auto& [button, action] : _bound)
        if (Brask::UICore::UIButton* live = button.Get()) live->onClick().RemoveListener(action);
    _bound.clear();
}

void SnowbikeInventoryPreviewWindow::OnEnable() {
    Window::OnEnable();
    UnsubscribeEvents();
    Listen(_backButton.Get(), &SnowbikeInventoryPreviewWindow::OnBackButtonClicked);
    Listen(_bgBackButton.Get(), &SnowbikeInventoryPreviewWindow::OnBackButtonClicked);
    Listen(_equipButton.Get(), &SnowbikeInventoryPreviewWindow::OnEquipButtonClicked);
}

void SnowbikeInventoryPreviewWindow::OnDisable() {
    UnsubscribeEvents();
    Window::OnDisable();
}

void SnowbikeInventoryPreviewWindow::OnBackButtonClicked() {
    // A second tap while hiding must not disable the shared preview twice.
    UnsubscribeEvents();
    if (_viewModel != nullptr) _viewModel->OnBackButtonClicked();
}

void SnowbikeInventoryPreviewWindow::OnEquipButtonClicked() {
    if (_viewModel == nullptr || !_viewModel->EquipButtonEnabled()) return;
    UnsubscribeEvents();
    _viewModel->OnEquipButtonClicked();
}

}  // namespace Tundralis::UI
