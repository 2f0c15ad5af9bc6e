#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "crafting/views/IResourcesFlightDestination.h"
#include "hud/inventory/CharacterView.h"
#include "passes/ui/IBattlePassWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class PassStageRowView;

// What a pass's window shows: the running pass's title, time left, tokens and
// stages, a claim button while a stage of an open tier waits, and close; a
// survivor preview placed in the window wears what the view model dresses it
// in. The battle pass and the scavenge pass each have a window of their own
// kind, so that the stack tells them apart. Icons of rewards shown over it
// may land on it (its rewards target, else the window itself).
class PassWindow : public Brask::UICore::Window, public IResourcesFlightDestination {
public:
    ENGINE_CLASS(PassWindow, Window)

    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBattlePassWindowViewModel> viewModel);
    IBattlePassWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<PassStageRowView>>& StageRows() const { return _stageRows; }
    static constexpr const char* MissingStageView = "PassWindow: the stage template has no PassStageRowView";
    Engine::RectTransform* GetDestination(ItemId id) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bind(Brask::UICore::UIButton* button, void (IBattlePassWindowViewModel::*handler)());
    void Unbind();
    void DrawStages();

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Text> _timeLeft;
    Engine::Ref<Engine::Text> _tokens;
    Engine::Ref<Engine::Text> _stages;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Brask::UICore::UIButton> _buyButton;
    Engine::Ref<Engine::Text> _price;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundButton;
    Engine::Ref<CharacterView> _characterView;
    Engine::Ref<Engine::RectTransform> _rewardsTarget;
    Engine::Ref<Engine::RectTransform> _stagesHolder;
    const Engine::Template* _stageTemplate = nullptr;
    std::vector<Engine::Ref<PassStageRowView>> _stageRows;
    std::shared_ptr<IBattlePassWindowViewModel> _viewModel;
    std::vector<Brask::UICore::ButtonClickListening> _bound;
};

}  // namespace Tundralis::UI
