#pragma once

#include <memory>

#include "hud/windows/IComingSoonGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::UI {

// The coming-soon sign: a support button and, when the remote switch allows
// it, the block of the promoted game (its button is the shop's, not built yet).
class ComingSoonGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ComingSoonGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IComingSoonGoWindowViewModel> viewModel);
    void OnSupportButtonClicked();
    void SetParts(Brask::UICore::UIButton* support, Engine::GameObject* gameAds) {
        _supportButton = support;
        _gameAds = gameAds;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _supportButton;
    Engine::Ref<Engine::GameObject> _gameAds;
    std::shared_ptr<IComingSoonGoWindowViewModel> _viewModel;
    Brask::UICore::UIButtonEvent::Action _click;
};

}  // namespace Tundralis::UI
