/*
 * Pairs one pooled panel with one view model for as long as it is shown. Show creates the pair,
 * SetOpacity forwards to it, and Hide lets go of both and returns the panel.
 */
#include "hud/strips/VisionBlockPanelPresenter.h"

#include "hud/strips/VisionBlockPanel.h"
#include "hud/strips/VisionBlockPanelViewModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

VisionBlockPanelPresenter::VisionBlockPanelPresenter(Brask::UICore::UIModel* uiModel) : _uiModel(uiModel) {}

VisionBlockPanelPresenter::~VisionBlockPanelPresenter() {
    // The shared view model can outlive the presenter in the panel, so its fade is stopped here.
    if (_viewModel != nullptr) _viewModel->Dispose();
}

VisionBlockPanel* VisionBlockPanelPresenter::Panel() const { return _panel.Get(); }

void VisionBlockPanelPresenter::Show() {
    // A repeated Show keeps the current view model and any fade it is running.
    if (_panel.Get() != nullptr) return;
    Brask::UICore::UIModel* uiModel = _uiModel.Get();
    if (uiModel == nullptr || !uiModel->IsInitialized()) return;
    // The pool logs a missing panel; the callers' fades run on without it.
    VisionBlockPanel* panel = uiModel->ShowOverlayingPanel<VisionBlockPanel>();
    if (panel == nullptr) return;
    _panel = panel;
    _viewModel = std::make_shared<VisionBlockPanelViewModel>();
    panel->Init(_viewModel);
}

void VisionBlockPanelPresenter::Hide() {
    // Taken before the reset, since the pool still needs the pointer below.
    VisionBlockPanel* panel = _panel.Get();
    _panel.Reset();
    _viewModel.reset();
    Brask::UICore::UIModel* uiModel = _uiModel.Get();
    if (panel != nullptr && uiModel != nullptr) uiModel->HideOverlayingPanel(panel);
}

void VisionBlockPanelPresenter::SetOpacity(float opacity) {
    if (_viewModel != nullptr && _panel.Get() != nullptr) _viewModel->SetOpacity(opacity);
}

}  // namespace Tundralis::UI
