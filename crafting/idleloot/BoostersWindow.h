#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

class IBoostersWindowViewModel;
class IdleLootBoosterView;

// The screen that sells boosters for real money: the double idle loot offer and a back button.
class BoostersWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(BoostersWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBoostersWindowViewModel> viewModel);
    IBoostersWindowViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackButtonClick();

    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<IdleLootBoosterView> _idleLootBoosterView;
    std::shared_ptr<IBoostersWindowViewModel> _viewModel;
};

}  // namespace Tundralis
