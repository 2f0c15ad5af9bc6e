#pragma once

#include <memory>

#include "expeditions/ui/IExpeditionEntranceGoWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Tundralis::Gameplay {

// The prompt over an expedition entrance with its enter button.
class ExpeditionEntranceGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(ExpeditionEntranceGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IExpeditionEntranceGoWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }
    IExpeditionEntranceGoWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void OnEnterClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _enterButton;
    std::shared_ptr<IExpeditionEntranceGoWindowViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _enter;
};

}  // namespace Tundralis::Gameplay
