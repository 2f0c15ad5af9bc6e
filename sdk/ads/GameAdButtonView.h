#pragma once

#include <memory>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Tundralis::UI {

class IGameAdButtonViewModel;

// The cross-promotion button: shows the promoted game's icon and forwards
// taps to its view model while enabled.
class GameAdButtonView : public Engine::Component {
public:
    ENGINE_CLASS(GameAdButtonView, Component)
    static constexpr const char* kTypeName = "Tundralis.UI.GameAdButtonView";

    void ReadFields(Engine::FieldReader& fields) override;
    // The view model is shared with its owner (the window's view model).
    void Init(std::shared_ptr<IGameAdButtonViewModel> viewModel);

    IGameAdButtonViewModel* ViewModel() const { return _viewModel.get(); }
    Brask::UICore::UIButton* Button() const { return _button.Get(); }
    Engine::Image* Icon() const { return _icon.Get(); }
    void SetParts(Brask::UICore::UIButton* button, Engine::Image* icon) {
        _button = button;
        _icon = icon;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClicked();

    Engine::Ref<Brask::UICore::UIButton> _button;
    Engine::Ref<Engine::Image> _icon;
    std::shared_ptr<IGameAdButtonViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _click;
};

}  // namespace Tundralis::UI
