#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/UIEntity.h"

namespace Tundralis::UI {

class IInterstitialPanelViewModel;

// The overlay that counts down to the gameplay interstitial: the seconds
// left and a bar filling towards the advert.
class InterstitialPanel : public Brask::UICore::UIEntity {
public:
    ENGINE_CLASS(InterstitialPanel, UIEntity)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(std::shared_ptr<IInterstitialPanelViewModel> viewModel);

    Engine::Text* TimerText() const { return _timerText.Get(); }
    Engine::Image* ProgressBar() const { return _progressBar.Get(); }
    void SetParts(Engine::Text* timerText, Engine::Image* progressBar) {
        _timerText = timerText;
        _progressBar = progressBar;
    }

private:
    Engine::Ref<Engine::Text> _timerText;
    Engine::Ref<Engine::Image> _progressBar;
    std::shared_ptr<IInterstitialPanelViewModel> _viewModel;
};

}  // namespace Tundralis::UI
