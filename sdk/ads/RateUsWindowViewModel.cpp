/*
 * Turns the prompt's button clicks into calls on the advert model and closes the window after
 * either one.
 */
#include "sdk/ads/RateUsWindowViewModel.h"

#include "sdk/ads/PellumoModel.h"
#include "sdk/ads/RateUsWindow.h"
#include "ui_framework/facade/UIModel.h"

namespace Tundralis {

RateUsWindowViewModel::RateUsWindowViewModel(PellumoModel& pellumoModel, Brask::UICore::UIModel* uiModel)
    : _pellumoModel(pellumoModel), _uiModel(uiModel) {}

void RateUsWindowViewModel::OnRateButtonClickHandler() {
    _pellumoModel.ShowRatePopup();
    Hide();
}

void RateUsWindowViewModel::OnCloseButtonClickHandler() { Hide(); }

void RateUsWindowViewModel::Hide() {
    // The facade is held by a reference that may be empty; then there is no window to hide.
    if (Brask::UICore::UIModel* ui = _uiModel.Get()) ui->HideWindow<RateUsWindow>();
}

}  // namespace Tundralis
