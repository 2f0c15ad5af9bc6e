/*
 * Binds a view model's countdown text and progress to a label and a fill image, so the panel holds
 * no countdown logic of its own.
 */
#include "hud/interstitial/InterstitialPanel.h"

#include <string>
#include <utility>

#include "hud/interstitial/InterstitialPanelViewModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void InterstitialPanel::ReadFields(Engine::FieldReader& fields) {
    UIEntity::ReadFields(fields);
    fields.Reference("_timerText", _timerText);
    fields.Reference("_progressBar", _progressBar);
}

void InterstitialPanel::Init(std::shared_ptr<IInterstitialPanelViewModel> viewModel) {
    RegisterReactiveSource(_viewModel, std::move(viewModel), this);
    // The argument has been moved from, so the member is tested. With no view model nothing is
    // subscribed.
    if (_viewModel == nullptr) return;
    Subscribe(_viewModel->TimeLeftText(), this, [this](const std::string& text) {
        // The label is looked up at each change, so a missing one is just skipped.
        if (Engine::Text* label = _timerText.Get()) label->SetText(text);
    });
    Subscribe(_viewModel->Progress(), this, [this](float progress) {
        if (Engine::Image* bar = _progressBar.Get()) bar->SetFillAmount(progress);
    });
}

}  // namespace Tundralis::UI
