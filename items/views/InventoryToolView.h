/*
 * Declares the button component that draws an IInventoryToolViewModel. ReadFields fills the widget
 * references, Init attaches a model, and OnEnable and OnDisable start and stop the click listening
 * that leads to OnClick.
 */
#pragma once

#include <memory>

#include "items/views/InventoryToolViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Tundralis {

class InventoryToolView : public Engine::Component {
public:
    ENGINE_CLASS(InventoryToolView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // May be called again with another model; a null one leaves the button without a target, so
    // taps do nothing.
    void Init(std::shared_ptr<IInventoryToolViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    IInventoryToolViewModel* ViewModel() const { return _viewModel.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Image> _toolIcon;
    Engine::Ref<Engine::Text> _levelLabel;
    Engine::Ref<Brask::UICore::UIButton> _button;
    std::shared_ptr<IInventoryToolViewModel> _viewModel;
    Brask::UICore::ButtonClickListening _clickAction;
};

}  // namespace Tundralis
