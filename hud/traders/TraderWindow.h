#pragma once

#include <memory>
#include <vector>

#include "hud/traders/ITraderWindowViewModel.h"
#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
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

class TraderWindowItemView;

// A trader's screen window: title, portrait and a row view per listed trade
// (made from the template only when more are wanted; the surplus hidden, as
// is a row without a product); the empty text when nothing was listed at
// binding; both back buttons close it.
class TraderWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(TraderWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<ITraderWindowViewModel> viewModel);
    ITraderWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<TraderWindowItemView>>& RowViews() const { return _items; }
    Engine::GameObject* EmptyWindowText() const { return _emptyWindowText.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackClick();
    void RedrawItems(const ITraderWindowViewModel::Items& rows);

    Engine::Ref<Engine::Text> _title;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<Engine::GameObject> _emptyWindowText;
    std::vector<Engine::Ref<TraderWindowItemView>> _items;
    std::shared_ptr<ITraderWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
