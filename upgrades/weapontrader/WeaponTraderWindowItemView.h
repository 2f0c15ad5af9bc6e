/*
 * Declares the scene component that draws one trader offer from a shared view model and takes the
 * clicks on its buttons. Init hands it the model, a reactive observer and the target for flying
 * items. The scene parts are engine references, while the model is held by shared ownership, so a
 * row can still hold a model that the window has already dropped from its list.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/reactive/IReactivePropertyObserver.h"
#include "hud/traders/TraderWindowItemState.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui_framework/widgets/UIButton.h"

namespace Engine {
class Template;
}

namespace Tundralis::UI {

class CraftBonusItemView;
class CraftItemView;
class FindableCraftItemView;
class EquipmentCraftItemView;
class IResourcesFlightDestination;
class IWeaponTraderWindowItemViewModel;

// One weapon-trader offer row: the weapon cell, the requirement cells (or the
// bonus cells of a special offer; made from their templates when more are
// wanted, the surplus hidden), a panel per state, the locked overlay, the
// arrow and badge, the maximum-level text; start (or buy), skip and claim.
class WeaponTraderWindowItemView : public Engine::Component {
public:
    using State = TraderWindowItemState;

    ENGINE_CLASS(WeaponTraderWindowItemView, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    // The flight destination is kept as a plain pointer without ownership, so it has to live as
    // long as the row uses it. The observer has no field here, so the class does not keep it for
    // later.
    void Init(std::shared_ptr<IWeaponTraderWindowItemViewModel> viewModel, Brask::Reactive::IReactivePropertyObserver& observer,
              IResourcesFlightDestination* flightDestination);
    // A borrowed pointer, null until a model is stored; it is valid only while somebody holds the
    // model's shared pointer.
    IWeaponTraderWindowItemViewModel* ViewModel() const { return _viewModel.get(); }
    // Returns the live list by reference, so adding cells can invalidate iterators that a caller
    // still holds.
    const std::vector<Engine::Ref<FindableCraftItemView>>& RequiredItemViews() const { return _requiredItemsViews; }
    const std::vector<Engine::Ref<CraftBonusItemView>>& BonusItemViews() const { return _bonusItemsViews; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState(State state);
    Engine::RectTransform* ResultingIcon() const;
    void HandleStartClick();
    void HandleSkipClick();
    void HandleClaimClick();

    Engine::Ref<Engine::Image> _background;
    Engine::Color _defaultBgColor = Engine::Color::White();
    Engine::Color _specialBgColor = Engine::Color::White();
    Engine::Color _claimBgColor = Engine::Color::White();
    Engine::Ref<Brask::UICore::UIButton> _startButton;
    Engine::Ref<Engine::Text> _startButtonLabel;
    std::string _defaultStartButtonBg;
    std::string _specialStartButtonBg;
    Engine::Ref<Brask::UICore::UIButton> _skipButton;
    Engine::Ref<Brask::UICore::UIButton> _claimButton;
    Engine::Ref<Engine::Text> _progressValue;
    Engine::Ref<Engine::Image> _progressBar;
    Engine::Ref<Engine::GameObject> _notStartedState;
    Engine::Ref<Engine::GameObject> _inProgressState;
    Engine::Ref<Engine::GameObject> _completedState;
    Engine::Ref<Engine::GameObject> _lockedState;
    Engine::Ref<Engine::GameObject> _upgradeArrow;
    Engine::Ref<Engine::GameObject> _newUpgradeNotification;
    Engine::Ref<Engine::GameObject> _maxLevelReachedText;
    Engine::Ref<EquipmentCraftItemView> _resultingItem;
    Engine::Ref<Engine::RectTransform> _requiredItemsHolder;
    // Borrowed and read-only; null by default, so cells can be made only once the field is filled.
    const Engine::Template* _requiredItemPrototype = nullptr;
    Engine::Ref<Engine::RectTransform> _bonusItemsHolder;
    const Engine::Template* _bonusItemPrototype = nullptr;
    // Ties a state to its panel; nothing in the type stops a state from appearing twice.
    std::vector<std::pair<State, Engine::Ref<Engine::GameObject>>> _states;
    std::vector<Engine::Ref<FindableCraftItemView>> _requiredItemsViews;
    std::vector<Engine::Ref<CraftBonusItemView>> _bonusItemsViews;
    IResourcesFlightDestination* _flightDestination = nullptr;
    std::shared_ptr<IWeaponTraderWindowItemViewModel> _viewModel;
};

}  // namespace Tundralis::UI
