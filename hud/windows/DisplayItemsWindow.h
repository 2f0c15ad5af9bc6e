#pragma once

#include <memory>
#include <vector>

#include "hud/windows/IDisplayItemsWindowViewModel.h"
#include "items/views/InventoryItemViewComponent.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIButtonEvent.h"
#include "ui_framework/world/WorldWindow.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

// The world-space item-list window: a title, the item cells (made from one
// prototype, reused between openings, the surplus hidden) and a button.
class DisplayItemsWindow : public Brask::UICore::WorldWindow {
public:
    ENGINE_CLASS(DisplayItemsWindow, WorldWindow)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IDisplayItemsWindowViewModel> viewModel);
    void OnButtonClicked();
    const std::vector<Engine::Ref<InventoryItemViewComponent>>& Items() const { return _items; }

    struct Parts {
        Engine::Text* title = nullptr;
        Engine::Text* buttonLabel = nullptr;
        Brask::UICore::UIButton* button = nullptr;
        const Engine::Template* itemPrototype = nullptr;
        Engine::RectTransform* itemsHolder = nullptr;
    };
    void SetParts(const Parts& parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Text> _buttonLabel;
    Engine::Ref<Brask::UICore::UIButton> _btn;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    std::vector<Engine::Ref<InventoryItemViewComponent>> _items;
    std::shared_ptr<IDisplayItemsWindowViewModel> _viewModel;
    Brask::UICore::UIButtonEvent::Action _click;
};

}  // namespace Tundralis::UI
