/*
 * Declares a world window whose parts come from its read fields or from SetParts, and whose view
 * model arrives through Init. Click listening follows enable and disable, not Init, so a click
 * that comes before Init finds no view model and does nothing.
 */
#pragma once

#include <memory>

#include "hud/windows/IComingSoonGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "sdk/ads/GameAdButtonView.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The coming-soon sign: a support button and, when the remote switch allows
// it, the block of the promoted game with its cross-promotion button.
class ComingSoonGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ComingSoonGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IComingSoonGoWindowViewModel> viewModel);
    void OnSupportButtonClicked();
    // The promotion button may be left out; Init then skips it but still shows or hides the block.
    void SetParts(Brask::UICore::UIButton* support, Engine::GameObject* gameAds,
                  GameAdButtonView* gameAdButton = nullptr) {
        _supportButton = support;
        _gameAds = gameAds;
        _gameAdButtonView = gameAdButton;
    }
    GameAdButtonView* GameAdButton() const { return _gameAdButtonView.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _supportButton;
    Engine::Ref<GameAdButtonView> _gameAdButtonView;
    Engine::Ref<Engine::GameObject> _gameAds;
    std::shared_ptr<IComingSoonGoWindowViewModel> _viewModel;
    // Started in OnEnable and stopped in OnDisable, because its callback points at this window.
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
