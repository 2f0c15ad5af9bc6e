#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "hud/inventory/CharacterView.h"
#include "passes/ui/IBattlePassWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

// The battle pass window: the running pass's title, time left, tokens and
// stages, a claim button while a free stage waits, and close; a survivor
// preview placed in the window wears the pass's skin set.
class BattlePassWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(BattlePassWindow, Window)
    static constexpr const char* kTypeName = "Tundralis.UI.BattlePassWindow";

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBattlePassWindowViewModel> viewModel);
    IBattlePassWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Brask::UICore::UIButton* button, void (IBattlePassWindowViewModel::*handler)());
    void Unbind();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::Text> _tokens;
    Engine::Ref<Engine::Text> _stages;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundButton;
    Engine::Ref<CharacterView> _characterView;
    std::shared_ptr<IBattlePassWindowViewModel> _viewModel;
    std::vector<std::pair<Engine::Ref<Brask::UICore::UIButton>, Brask::UICore::UIButtonEvent::Action>> _bound;
};

}  // namespace Tundralis::UI
