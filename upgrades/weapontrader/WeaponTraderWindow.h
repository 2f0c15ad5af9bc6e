#pragma once

#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/widgets/UIButton.h"
#include "ui_framework/widgets/UIToggle.h"
#include "ui_framework/widgets/UITogglesGroup.h"
#include "hud/anim/StatViewAnimationController.h"
#include "upgrades/weapontrader/IWeaponTraderWindowViewModel.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class ITraderWindowItemViewModel;
class WeaponTraderItemFlightDestination;
class WeaponTraderWindowItemView;

// The weapon trader's screen window: the header per tab (sprite, title and
// its colour), the animated combat stat, the sniper-rifle selector on the
// upgrade tab, the arrow and badge of the upgrade tab, and a row view per
// offer with a weapon to show (made from the template only when more are
// wanted, the rest hidden); it opens on the upgrade tab when nothing can be
// bought or the story points at an upgrade here.
class WeaponTraderWindow : public Brask::UICore::Window {
public:
    static constexpr const char* NothingToTrade = "nothing to trade";
    static constexpr const char* NothingToUpgrade = "nothing to upgrade";

    ENGINE_CLASS(WeaponTraderWindow, Window)
    void ReadFields(Engine::FieldReader& fields) override;

    void Init(std::shared_ptr<IWeaponTraderWindowViewModel> viewModel);
    IWeaponTraderWindowViewModel* ViewModel() const { return _viewModel.get(); }
    const std::vector<Engine::Ref<WeaponTraderWindowItemView>>& RowViews() const { return _items; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RedrawItems(const std::vector<std::shared_ptr<ITraderWindowItemViewModel>>& rows);
    void UpdateTabs(bool isBuyTab);
    void RefreshSniperContent();
    void UpdateNotification(bool shown);
    void HandleBuyToggle();
    void HandleUpgradeToggle();
    void HandleBackClick();
    void HandlePreviousSniper();
    void HandleNextSniper();
    void ListenAll(bool add);

    Engine::Ref<Engine::Image> _picture;
    Engine::Ref<Engine::Image> _headerBackground;
    std::string _buyHeaderSprite;
    std::string _upgradeHeaderSprite;
    Engine::Ref<Engine::Text> _title;
    Engine::Ref<StatViewAnimationController> _combatStatAnimationController;
    Engine::Ref<Engine::GameObject> _sniperContent;
    Engine::Ref<Engine::Image> _sniperImage;
    Engine::Ref<Engine::Text> _sniperName;
    Engine::Ref<Brask::UICore::UIButton> _previousSniperButton;
    Engine::Ref<Brask::UICore::UIButton> _nextSniperButton;
    Engine::Ref<Engine::GameObject> _newSniperNotification;
    Engine::Ref<Engine::RectTransform> _itemsHolder;
    const Engine::Template* _itemPrototype = nullptr;
    Engine::Ref<Engine::Text> _noContentText;
    Engine::Ref<Brask::UICore::UITogglesGroup> _tabToggleGroup;
    Engine::Ref<Brask::UICore::UIToggle> _buyToggle;
    Engine::Ref<Brask::UICore::UIToggle> _upgradeToggle;
    Engine::Ref<Engine::GameObject> _upgradeArrow;
    Engine::Ref<Engine::GameObject> _newUpgradeNotification;
    Engine::Ref<Brask::UICore::UIButton> _backButton;
    Engine::Ref<Brask::UICore::UIButton> _backgroundBackButton;
    Engine::Ref<WeaponTraderItemFlightDestination> _claimFlightDestination;
    std::vector<Engine::Ref<WeaponTraderWindowItemView>> _items;
    std::shared_ptr<IWeaponTraderWindowViewModel> _viewModel;
};

}  // namespace Tundralis::UI
