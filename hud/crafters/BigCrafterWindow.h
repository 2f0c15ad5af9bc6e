#pragma once

#include <memory>
#include <vector>

#include "hud/crafters/IBigCrafterWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class BigCrafterCraftingSlotView;
class BigCrafterWindowItemView;

// A big crafter's screen window: title, picture, a product row per listed
// product (made from the template only when more are wanted; the surplus
// hidden) and the authored slot views (slots beyond them are not shown);
// both back buttons close it.
class BigCrafterWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(BigCrafterWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBigCrafterWindowViewModel> viewModel);
    IBigCrafterWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<BigCrafterWindowItemView>>& RowViews() const { return _items; }
    const std::vector<Engine::Ref<BigCrafterCraftingSlotView>>& SlotViews() const { return _slotViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackClick();
    void RedrawItems(const IBigCrafterWindowViewModel::Items& rows);
    void RedrawSlots(const IBigCrafterWindowViewModel::Slots& slots);

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    std::vector<Engine::Ref<BigCrafterCraftingSlotView>> _slotViews;
    std::vector<Engine::Ref<BigCrafterWindowItemView>> _items;
    std::shared_ptr<IBigCrafterWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
