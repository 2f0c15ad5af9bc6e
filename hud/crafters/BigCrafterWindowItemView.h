#pragma once

#include <memory>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/crafters/IBigCrafterWindowItemViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class CraftItemView;
class FindableCraftItemView;

// One product row of the big crafter window: the batch cell, the required-item
// cells (made from the template only when more are wanted, the surplus
// hidden), the start button or its inactive placeholder, and the locked
// overlay.
class BigCrafterWindowItemView : public Engine::Component {
public:
    ENGINE_CLASS(BigCrafterWindowItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBigCrafterWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer);
    IBigCrafterWindowItemViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<FindableCraftItemView>>& RequiredItemViews() const { return _requiredItemsViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawRequirements(Brask::Reactive::IReactivePropertyObserver& observer);
    void HandleStartClick();

    Engine::Ref<CraftItemView> _resultingItem;
    const Engine::Template* _requiredItemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _requiredItemsHolder;
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Engine::GameObject> _startButtonInactive;
    Engine::Ref<Engine::GameObject> _lockedState;
    std::vector<Engine::Ref<FindableCraftItemView>> _requiredItemsViews;
    std::shared_ptr<IBigCrafterWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
