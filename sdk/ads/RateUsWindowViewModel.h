#pragma once

#include "platform/core/Object.h"
#include "sdk/ads/IRateUsWindowViewModel.h"

namespace Brask::UICore {
class UIModel;
}

namespace Tundralis {

class PellumoModel;

// The rate-us window's buttons over the advert model and the UI facade.
class RateUsWindowViewModel final : public IRateUsWindowViewModel {
public:
    RateUsWindowViewModel(PellumoModel& pellumoModel, Brask::UICore::UIModel* uiModel);

    void OnRateButtonClickHandler() override;
    void OnCloseButtonClickHandler() override;

private:
    void Hide();

    PellumoModel& _pellumoModel;
    Engine::Ref<Brask::UICore::UIModel> _uiModel;
};

}  // namespace Tundralis
