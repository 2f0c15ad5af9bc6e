#pragma once

#include <memory>
#include <vector>

#include "crafting/views/IJoystickInputListener.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Engine {
class GameObject;
class RectTransform;
class Template;
}  // namespace Engine

namespace Brask::Reactive {
class IReactivePropertyObserver;
}

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis {

class CraftingItemView;
class ICraftingItemsViewModel;

// The HUD's collapsible crafting strip. Cells are made from the
// `_itemPrototype` template under `_itemsHolder` only when more are wanted
// than exist, re-initialised in order, and those beyond the list hidden.
class CraftingItemsView : public Engine::Component, public UI::IJoystickInputListener {
public:
    ENGINE_CLASS(CraftingItemsView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    struct Views {
        Engine::GameObject* root = nullptr;
        Engine::GameObject* contentRoot = nullptr;
        Brask::UICore::UIButton* showAllButton = nullptr;
        Engine::GameObject* notificationBubble = nullptr;
        Engine::RectTransform* itemsHolder = nullptr;
        Engine::GameObject* cogsIcon = nullptr;
        const Engine::Template* itemPrototype = nullptr;
    };
    void SetViews(const Views& views);

    // The observer (the HUD window) owns the view model and disposes it.
    void Init(std::shared_ptr<ICraftingItemsViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleShowAllButtonClick();
    // A press on the movement joystick collapses the list.
    void OnJoystickInput() override;

    // The cells made so far, shown or not.
    const std::vector<Engine::Ref<CraftingItemView>>& Cells() const { return _cells; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();

    Engine::Ref<Engine::GameObject> _root;
    Engine::Ref<Engine::GameObject> _contentRoot;
    Engine::Ref<Brask::UICore::UIButton> _showAllButton;
    Engine::Ref<Engine::GameObject> _notificationBubble;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<Engine::GameObject> _cogsIcon;
    const Engine::Template* _itemPrototype = nullptr;
    std::vector<Engine::Ref<CraftingItemView>> _cells;
    Brask::Reactive::IReactivePropertyObserver* _observer = nullptr;
    std::shared_ptr<ICraftingItemsViewModel> _viewModel;
};

}  // namespace Tundralis
