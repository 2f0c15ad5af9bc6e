#pragma once

#include <memory>
#include <vector>

#include "hud/traders/IBaseLevelUpgradesTraderWindowViewModel.h"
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

class BaseLevelUpgradeItemView;
class StatViewAnimationController;

// The base-level upgrades trader's screen window: the base level (counting
// up on a change), title, portrait and a row per offered upgrade, redrawn on
// every new list (rows made from the template only when more are wanted, the
// surplus hidden). The empty text is decided once, when the window opens.
// Both back buttons stop the stat's animation and close the window.
class BaseLevelUpgradesTraderWindow : public Brask::UICore::Window {
public:
    ENGINE_CLASS(BaseLevelUpgradesTraderWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> viewModel);
    IBaseLevelUpgradesTraderWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<BaseLevelUpgradeItemView>>& RowViews() const { return _instantiatedItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleBackClick();
    void Redraw(const ITraderWindowViewModel::Items& rows);

    Engine::Ref<StatViewAnimationController> _statView;
    Engine::Ref<Engine::Text> _titleLabel;
    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    const Engine::Template* _itemViewPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    Engine::Ref<Engine::GameObject> _emptyWindowText;
    std::vector<Engine::Ref<BaseLevelUpgradeItemView>> _instantiatedItems;
    std::shared_ptr<IBaseLevelUpgradesTraderWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
