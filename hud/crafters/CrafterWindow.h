#pragma once

#include <memory>
#include <vector>

#include "hud/crafters/ICrafterWindowViewModel.h"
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

class CrafterWindowItemView;

// A crafter NPC's screen window: title, header and a row view per workshop
// (made from the template only when more are wanted; the surplus hidden);
// both back buttons close it.
class CrafterWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(CrafterWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ICrafterWindowViewModel> viewModel);
    ICrafterWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<CrafterWindowItemView>>& RowViews() const { return _instantiatedItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackClick();
    void Redraw(const ICrafterWindowViewModel::Rows& rows);

    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Image> _headerBackground;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    const Engine::Template* _itemViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    std::vector<Engine::Ref<CrafterWindowItemView>> _instantiatedItems;
    std::shared_ptr<ICrafterWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
