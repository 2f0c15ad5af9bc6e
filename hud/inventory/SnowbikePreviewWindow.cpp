/*
 * Connects the window's header, preview and two back buttons to its view model. Init fills the
 * header and the preview, enabling the window attaches the button listeners, and disabling it
 * drops them. Both buttons end in OnBackButtonClicked, which leaves the reaction to the view
 * model.
 */
#include "hud/inventory/SnowbikePreviewWindow.h"

#include <utility>

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void SnowbikePreviewWindow::ReadFields(Engine::FieldReader& fields) {
    Window::ReadFields(fields);
    fields.Reference("_headerText", _headerText);
    fields.Reference("_backButton", _backButton);
    fields.Reference("_bgBackButton", _bgBackButton);
    fields.Reference("_previewView", _previewView);
}

void SnowbikePreviewWindow::Init(std::shared_ptr<ISnowbikePreviewWindowViewModel> viewModel) {
    _viewModel = std::move(viewModel);
    // With a null view model the header and preview keep what they had, and a back click only ends
    // the listening.
    if (_viewModel == nullptr) return;
    if (Engine::Text* header = _headerText.Get()) header->SetText(_viewModel->Title());
    if (SnowbikePreviewView* preview = _previewView.Get()) preview->Init(_viewModel->PreviewViewModel(), *this);
}

void SnowbikePreviewWindow::SubscribeEvents() {
    Listen<SnowbikePreviewWindow>(_backButton.Get(), &SnowbikePreviewWindow::OnBackButtonClicked);
    Listen<SnowbikePreviewWindow>(_bgBackButton.Get(), &SnowbikePreviewWindow::OnBackButtonClicked);
}

void SnowbikePreviewWindow::UnsubscribeEvents() {
    _bound.clear();
}

void SnowbikePreviewWindow::OnEnable() {
    Window::OnEnable();
    // Clears first so that a repeated enable cannot bind a button twice.
    UnsubscribeEvents();
    SubscribeEvents();
}

void SnowbikePreviewWindow::OnDisable() {
    UnsubscribeEvents();
    Window::OnDisable();
}

void SnowbikePreviewWindow::OnBackButtonClicked() {
    UnsubscribeEvents();
    if (_viewModel != nullptr) _viewModel->OnBackButtonClicked();
}

}  // namespace Tundralis::UI
