#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "ui_framework/world/WorldWindow.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

class IRadioGoWindowViewModel;

// The world window over the radio spot: one button that opens the radio.
class RadioGoWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(RadioGoWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    // Only keeps the view model; the button is wired while enabled.
    void Init(std::shared_ptr<IRadioGoWindowViewModel> viewModel) { _viewModel = std::move(viewModel); }
    IRadioGoWindowViewModel* ViewModel() const { return _viewModel.get(); }
    void HandleUseRadioButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _useRadioButton;
    std::shared_ptr<IRadioGoWindowViewModel> _viewModel;
};

}  // namespace Tundralis
