#pragma once

#include <functional>
#include <memory>

#include "platform/core/Object.h"
#include "sdk/IInterstitialPanelPresenter.h"

namespace Brask::UICore {
class UIModel;
}
namespace Tundralis {
class TimeModel;
}

namespace Tundralis::UI {

class InterstitialPanel;
class InterstitialPanelViewModel;

// The countdown panel as the advert model drives it: Show takes a panel from
// the UI pool onto the overlaying layer with a view model over the countdown,
// InterstitialStarts tells that view model, Hide hands the panel back. With
// no UI (or no panel in the pool) the calls do nothing and the countdown runs on.
class InterstitialPanelPresenter final : public IInterstitialPanelPresenter {
public:
    // The time model is asked for at each show: it is made after the UI.
    InterstitialPanelPresenter(Brask::UICore::UIModel* uiModel, std::function<TimeModel*()> timeModel);
    ~InterstitialPanelPresenter() override;
    InterstitialPanelPresenter(const InterstitialPanelPresenter&) = delete;
    InterstitialPanelPresenter& operator=(const InterstitialPanelPresenter&) = delete;

    void ShowInterstitialPanel(const IInterstitialCountdown& countdown) override;
    void InterstitialStarts() override;
    void HideInterstitialPanel() override;

    // Null while hidden.
    InterstitialPanel* Panel() const;
    InterstitialPanelViewModel* ViewModel() const { return _viewModel.get(); }

private:
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
    std::function<TimeModel*()> _timeModel;
    Engine::Ref<InterstitialPanel> _panel;
    std::shared_ptr<InterstitialPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
