#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "sdk/notifications/IGameplayWindow.h"
#include "ui_framework/entity/Window.h"
#include "ui_framework/facade/IHudInputBlocker.h"
#include "ui_framework/widgets/ButtonClickListening.h"

namespace Engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Brask::UICore {
class UIButton;
}

namespace Tundralis::UI {

class DynamicResourcesFlightDestinationComponent;
class FloatingJoystick;
class IGameplayWindowViewModel;

// The in-game HUD screen: the floating joystick, the resource bar, the task
// panel, the feature buttons and the layers item icons fly in. It binds each
// element's activity to its view model, hands taps and the joystick's
// direction to the view model's handlers, and tells other features where an
// item icon lands. Views of subsystems not built yet are plain objects whose
// activity follows their flag.
class GameplayWindow : public Brask::UICore::Window, public IGameplayWindow, public IHudInputBlocker {
public:
    ENGINE_CLASS(GameplayWindow, Window)
    static constexpr const char* MissingHideableElement = "hidable element is null in gameplay window";

    void ReadFields(Engine::FieldReader& fields) override;

    // Registers the view model as this window's source (a release disposes
    // it) and binds every element.
    void Init(std::shared_ptr<IGameplayWindowViewModel> viewModel);
    IGameplayWindowViewModel* GameplayViewModel() const { return _viewModel.get(); }

    // IGameplayWindow
    IOffScreenTargetIndicatorsViewModel* OffScreenTargetIndicators() override;
    // The resource bar when it has a slot for the item, else the shovel
    // gauge for the first shovel, else the inventory button.
    IResourcesFlightDestination* GetResourcesFlightDestination(ItemId itemId) override;
    // IHudInputBlocker: each hideable group takes pointers again only when not blocked.
    void BlockInputOnGameplayWindowElements(bool block) override;

    IResourcesFlightDestination* ResourcesFlightDestination() const;
    IDynamicResourcesFlightDestination* DynamicResourceFlightDestination() const override;
    Engine::RectTransform* FlyingResourcesLowLayerHolder() const { return _flyingResourcesLowLayerHolder.Get(); }
    Engine::RectTransform* FlyingResourcesHighLayerHolder() const { return _flyingResourcesHighLayerHolder.Get(); }
    FloatingJoystick* Joystick() const { return _joystick.Get(); }

    void OnNoAdsClick();
    void OnDebugButtonClick();
    void OnPauseButtonClick();
    void OnBoostersButtonClick();
    void OnShopButtonClick();
    void OnResourcesPacksButtonClick();
    void OnGatheringToolButtonClick();
    void OnShovelButtonClick();
    void OnJoystickPointerDown();
    void OnJoystickPointerUp();

    // While waiting in the pool: the resource bar's item views and the task
    // panel's requirement rows, one a frame.
    bool PrewarmStep() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnHidingStarted() override;

private:
    void BindActive(Brask::Reactive::IReactiveProperty<bool>& flag, const Engine::Ref<Engine::GameObject>& view);
    void BindActive(Brask::Reactive::IReactiveProperty<bool>& flag, const Engine::Ref<Brask::UICore::UIButton>& button);
    void TellJoystickInput(const Engine::Ref<Engine::GameObject>& view) const;
    // The pass buttons bind when they show; the daily missions' button at once.
    void BindPasses(IGameplayWindowViewModel& vm);

    std::vector<Engine::Ref<Engine::CanvasGroup>> hideableWindowElements;
    Engine::Ref<FloatingJoystick> _joystick;
    Engine::Ref<Engine::GameObject> _resourcesPanel;
    // Item views the bar makes ahead of the HUD's first show (its strip, list and recent items).
    int _resourcesPanelViewsToPrewarm = 0;
    // Rows the task panel makes ahead of its first requirements.
    int _taskRequirementRowsToPrewarm = 0;
    // Its first show binds about 170 values in one frame.
    static constexpr size_t BindingsToPrewarm = 200;
    Engine::Ref<Engine::RectTransform> _flyingResourcesLowLayerHolder;
    Engine::Ref<Engine::RectTransform> _flyingResourcesHighLayerHolder;
    Engine::Ref<Engine::GameObject> _notificationView;
    Engine::Ref<Engine::GameObject> _taskView;
    Engine::Ref<Brask::UICore::UIButton> _debugButton;
    Engine::Ref<Engine::GameObject> _inputTutorial;
    Engine::Ref<Engine::GameObject> _currentCraftingItemsView;
    Engine::Ref<Engine::GameObject> _gatheringToolView;
    Engine::Ref<Engine::GameObject> _shovelView;
    Engine::Ref<Brask::UICore::UIButton> _pauseButton;
    Engine::Ref<Brask::UICore::UIButton> _noAdsButton;
    Engine::Ref<Brask::UICore::UIButton> _shopButton;
    Engine::Ref<Brask::UICore::UIButton> _boostersButton;
    Engine::Ref<Brask::UICore::UIButton> _resourcesPacksButton;
    Engine::Ref<Brask::UICore::UIButton> _gatheringToolButton;
    Engine::Ref<Brask::UICore::UIButton> _shovelButton;
    Engine::Ref<Engine::GameObject> _idleLootButtonView;
    Engine::Ref<Engine::GameObject> _craftButtonView;
    Engine::Ref<Engine::GameObject> _npcCraftButtonView;
    Engine::Ref<Engine::GameObject> _scavengeButtonView;
    Engine::Ref<Engine::GameObject> _expeditionButtonView;
    Engine::Ref<Engine::GameObject> _leaveExpeditionButtonView;
    Engine::Ref<Engine::GameObject> _companionGoToScavengeButtonView;
    Engine::Ref<Engine::GameObject> _inventoryButtonView;
    Engine::Ref<Engine::GameObject> _temperatureView;
    Engine::Ref<Engine::GameObject> _temperatureFreezingView;
    Engine::Ref<Engine::GameObject> _shopExclamationRect;
    Engine::Ref<Engine::GameObject> _damageReceivedView;
    Engine::Ref<Engine::GameObject> _resourcesPackView;
    Engine::Ref<Engine::GameObject> _toolDamageOfferView;
    Engine::Ref<Engine::GameObject> _offScreenTargetIndicatorsView;
    Engine::Ref<Engine::GameObject> _dailyMissionsView;
    Engine::Ref<DynamicResourcesFlightDestinationComponent> _dynamicInventoryFlightDestination;
    Engine::Ref<Engine::GameObject> _battlePassView;
    Engine::Ref<Engine::GameObject> _scavengePassView;
    Engine::Ref<Engine::GameObject> _battlePassesCompactView;
    Engine::Ref<Engine::GameObject> _scavengeView;
    Engine::Ref<Engine::GameObject> _specialEquipmentsButtonView;
    Engine::Ref<Engine::GameObject> _dogShopReviewButtonView;
    Engine::Ref<Engine::GameObject> _sniperMinigameReviewButtonView;
    Engine::Ref<Engine::GameObject> _defenseObjectView;
    Engine::Ref<Engine::GameObject> _loadingChunkText;
    std::shared_ptr<IGameplayWindowViewModel> _viewModel;
    std::vector<Brask::UICore::ButtonClickListening> _buttonClicks;
    Engine::Subscription _joystickDown;
    Engine::Subscription _joystickUp;
    Engine::Subscription _joystickCancelled;
};

}  // namespace Tundralis::UI
