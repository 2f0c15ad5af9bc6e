/*
 * Owns the link between a running countdown and the pooled panel that shows it. Show takes the
 * panel, builds a view model over the countdown and binds the two; Hide undoes this. The panel
 * reference and the view model are set together and cleared together.
 */
#include "hud/interstitial/InterstitialPanelPresenter.h"

#include <utility>

#include "hud/interstitial/InterstitialPanel.h"
#include "hud/interstitial/InterstitialPanelViewModel.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis::UI {

InterstitialPanelPresenter::InterstitialPanelPresenter(Brask::UICore::UIModel* uiModel,
                                                       std::function<TimeModel*()> timeModel)
    : _uiModel(uiModel), _timeModel(std::move(timeModel)) {}

InterstitialPanelPresenter::~InterstitialPanelPresenter() {
    if (_viewModel != nullptr) _viewModel->Dispose();
}

InterstitialPanel* InterstitialPanelPresenter::Panel() const { return _panel.Get(); }

void InterstitialPanelPresenter::ShowInterstitialPanel(const IInterstitialCountdown& countdown) {
    // A new countdown replaces one still shown.
    if (_panel.Get() != nullptr) HideInterstitialPanel();
    Brask::UICore::UIModel* uiModel = _uiModel.Get();
    // Any earlier panel has been hidden by now, so leaving here means nothing is shown.
    if (uiModel == nullptr || !uiModel->IsInitialized()) return;
    InterstitialPanel* panel = uiModel->ShowOverlayingPanel<InterstitialPanel>();
    if (panel == nullptr) return;
    _panel = panel;
    // An empty time model function counts as no time model, which gives a panel without frame
    // updates.
    _viewModel = std::make_shared<InterstitialPanelViewModel>(countdown, _timeModel ? _timeModel() : nullptr);
    panel->Init(_viewModel);
}

void InterstitialPanelPresenter::InterstitialStarts() {
    if (_viewModel != nullptr && _panel.Get() != nullptr) _viewModel->InterstitialShowStarted();
}

void InterstitialPanelPresenter::HideInterstitialPanel() {
    InterstitialPanel* panel = _panel.Get();
    // The members are emptied before the panel goes back, so Panel() and ViewModel() already read
    // null during that call.
    _panel.Reset();
    // The panel was given a share of the view model too, so dropping this one need not destroy it;
    // Dispose is what ends the frame updates.
    if (_viewModel != nullptr) _viewModel->Dispose();
    _viewModel.reset();
    Brask::UICore::UIModel* uiModel = _uiModel.Get();
    if (panel != nullptr && uiModel != nullptr) uiModel->HideOverlayingPanel(panel);
}

}  // namespace Tundralis::UI
