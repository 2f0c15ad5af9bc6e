/*
 * Declares the view of the idle-loot window: scene references come in through ReadFields, the view
 * model through Init, and the two click handlers are the way in for user input. The window keeps a
 * shared hold on its view model and a list of entry views of its own, so the texts and flags it
 * shows come from the model, not from state kept here.
 */
#pragma once

#include <memory>
#include <vector>

#include "crafting/idleloot/IdleLootItemsRow.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "ui_framework/entity/Window.h"

namespace Engine {
class GameObject;
class Image;
class Template;
class Text;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class IdleLootWindowItemView;
class IIdleLootWindowViewModel;

// The screen window listing every unlocked group and the double-idle-loot offer.
class IdleLootWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(IdleLootWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IIdleLootWindowViewModel> viewModel);
    // Null until Init has supplied a model.
    IIdleLootWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<IdleLootWindowItemView>>& Entries() const { return _entries; }

    void HandleBackButtonClick();
    void HandleMultiplyButtonClick();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    Engine::Ref<Brask::UICore::UIButton> _multiplyButton;
    Engine::Ref<Engine::GameObject> _multiplyButtonInactive;
    // Plain pointer that the window does not own; null until a template is assigned.
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    // The view model offers the price as a plain string, not a reactive property, so there is no
    // change to observe.
    Engine::Ref<Engine::Text> _multiplierPriceLabel;
    std::vector<Engine::Ref<IdleLootWindowItemView>> _entries;
    std::shared_ptr<IIdleLootWindowViewModel> _viewModel;
};

}  // namespace Tundralis
