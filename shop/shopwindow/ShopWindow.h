#pragma once

#include <memory>

#include "hud/gameplay/ShopCategory.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"

namespace Tundralis {

class ShopWindowViewModel;

// The shop screen: its main category's title, the category it is scrolled to
// and a close button.
class ShopWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(ShopWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    // Opens it scrolled to the category (the top when its main category does not hold it).
    void Init(std::shared_ptr<ShopWindowViewModel> viewModel, ShopCategory scrollToCategory);
    // Rebuilds the open shop over a new view model; the old one is disposed.
    void RedrawWindow(std::shared_ptr<ShopWindowViewModel> viewModel, ShopCategory scrollToCategory);

    ShopWindowViewModel* ViewModel() const { return _viewModel.get(); }
    ShopCategory ScrolledTo() const { return _scrolledTo; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleCloseButtonClick();

    Engine::Ref<Engine::Text> _titleText;
    Engine::Ref<Engine::Text> _categoryText;
    Engine::Ref<Brask::UICore::UIButton> _closeButton;
    std::shared_ptr<ShopWindowViewModel> _viewModel;
    ShopCategory _scrolledTo = ShopCategory::None;
};

}  // namespace Tundralis
