#pragma once

#include <memory>

#include "items/views/IInventoryItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/ButtonClickListening.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"

namespace Brask::Reactive {
class IReactivePropertyRootObserver;
}

namespace Tundralis {

// The cell of one item: its icon, background, amount on a tinted plate and
// new-item mark, each following the view model, and a button that works only
// while the cell is interactable. Every part is optional.
class InventoryItemViewComponent : public Engine::Component {
public:
    ENGINE_CLASS(InventoryItemViewComponent, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The observer is the window the cell belongs to: it owns the view model
    // from now on. The scroll area may be null.
    virtual void Init(std::shared_ptr<IInventoryItemViewModel> viewModel,
                      Brask::Reactive::IReactivePropertyRootObserver* observer, bool isInteractable,
                      Engine::ScrollRect* scrollRect);

    IInventoryItemViewModel* ViewModel() const { return _viewModel.get(); }
    bool IsInteractable() const { return _isInteractable; }
    void SetParts(Engine::Image* icon, Engine::Image* background, Engine::Text* amount, Engine::GameObject* newMark) {
        _icon = icon;
        _background = background;
        _amountText = amount;
        _newMark = newMark;
    }
    Engine::Image* IconImage() const { return _icon.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick();

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Engine::Image> _background;
    Engine::Ref<Engine::Image> _textBackground;
    Engine::Ref<Engine::Text> _amountText;
    Engine::Ref<Engine::GameObject> _newMark;
    Engine::Ref<Brask::UICore::UIButton> _button;
    std::shared_ptr<IInventoryItemViewModel> _viewModel;
    bool _isInteractable = false;
    Brask::UICore::ButtonClickListening _clickAction;
};

}  // namespace Tundralis
