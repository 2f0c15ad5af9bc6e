#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "crafting/WorkshopId.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {
class CraftingItemsViewModel;
class IIdleLootButtonViewModel;
class ToolViewModel;
}  // namespace Tundralis

namespace Tundralis::UI {

class ITaskViewModel;
class IOffScreenTargetIndicatorsViewModel;
// Children whose subsystems are not built yet; the HUD view model answers null for them.
class IResourcesPackViewModel;
class IResourcesPanelViewModel;
class IOffScreenTargetIndicatorsViewModel;
class INotificationViewModel;
class IInventoryButtonViewModel;
class IGameplayWindowBaseButtonViewModel;
class ITemperatureViewModel;
class IToolDamageOfferViewModel;
class IDailyMissionsViewModel;
class IBattlePassViewModel;
class IBattlePassesCompactViewModel;
class IGameAdButtonViewModel;
class IScavengeViewModel;
class IHintedButtonViewModel;
class ILeaveToBaseButtonViewModel;
class IDogScavengeButtonViewModel;
class IDefenseObjectViewModel;

// The HUD window's view model: visibility flags, the task panel's view model,
// the children the window's views bind, and the handlers of its buttons and
// joystick.
class IGameplayWindowViewModel : public Brask::IDisposable {
public:
    using Flag = Brask::Reactive::IReactiveProperty<bool>;
    using TaskViewModelProperty = Brask::Reactive::IReactiveProperty<std::shared_ptr<ITaskViewModel>>;

    ~IGameplayWindowViewModel() override = default;

    // Fixed for the view model's life.
    virtual bool IsResourcePanelVisible() const = 0;
    virtual bool IsScavengeViewVisible() const = 0;

    virtual Flag& ShowInputTutorial() = 0;
    virtual Flag& IsTaskViewVisible() = 0;
    virtual Flag& IsNoAdsPurchaseAvailable() = 0;
    virtual Flag& IsShopAvailable() = 0;
    virtual Flag& IsBoostersButtonAvailable() = 0;
    virtual Flag& IsShopExclamationMarkAvailable() = 0;
    virtual Flag& IsDamageReceivedViewVisible() = 0;
    virtual Flag& IsResourcesPackViewVisible() = 0;
    virtual Flag& IsToolDamageOfferVisible() = 0;
    virtual Flag& IsResourcesPacksButtonVisible() = 0;
    virtual Flag& AreDailyMissionsVisible() = 0;
    virtual Flag& IsBattlePassVisible() = 0;
    virtual Flag& IsScavengePassVisible() = 0;
    virtual Flag& IsBattlePassesCompactButtonVisible() = 0;
    virtual Flag& IsExpeditionButtonVisible() = 0;
    virtual Flag& IsScavengeButtonVisible() = 0;
    virtual Flag& IsCrafterButtonVisible() = 0;
    virtual Flag& IsNpcCrafterButtonVisible() = 0;
    virtual Flag& IsLeaveExpeditionButtonVisible() = 0;
    virtual Flag& IsScavengeExpeditionButtonVisible() = 0;
    virtual Flag& IsIdleLootButtonVisible() = 0;
    virtual Flag& IsDogScavengeButtonVisible() = 0;
    virtual Flag& IsDefenseObjectViewVisible() = 0;
    virtual TaskViewModelProperty& TaskViewModel() = 0;

    // The resource-pack offer shown now; null while none is.
    virtual std::shared_ptr<IResourcesPackViewModel> ResourcesPackViewModel() const = 0;
    // Shared: the window's views register them as their sources.
    virtual std::shared_ptr<IResourcesPanelViewModel> ResourcesPanelViewModel() const = 0;
    virtual std::shared_ptr<INotificationViewModel> NotificationViewModel() const = 0;
    // The crafting strip and the two tool views; null without a craft model.
    virtual std::shared_ptr<::Tundralis::ToolViewModel> GatheringToolViewModel() const = 0;
    virtual std::shared_ptr<::Tundralis::ToolViewModel> ShovelViewModel() const = 0;
    virtual std::shared_ptr<::Tundralis::CraftingItemsViewModel> CraftingItemsViewModel() const = 0;
    virtual std::shared_ptr<IInventoryButtonViewModel> InventoryButtonViewModel() const = 0;
    virtual std::shared_ptr<IGameplayWindowBaseButtonViewModel> SpecialEquipmentsButtonViewModel() const = 0;
    virtual std::shared_ptr<IGameplayWindowBaseButtonViewModel> DogShopReviewButtonViewModel() const = 0;
    virtual std::shared_ptr<IGameplayWindowBaseButtonViewModel> SniperMinigameReviewButtonViewModel() const = 0;
    virtual std::shared_ptr<ITemperatureViewModel> TemperatureViewModel() const = 0;
    virtual std::shared_ptr<IToolDamageOfferViewModel> ToolDamageOfferViewModel() const = 0;
    virtual std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> OffScreenTargetIndicatorsViewModel() const = 0;
    virtual std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> DogLootCacheIndicatorViewModel() const = 0;
    // The passes' and missions' buttons; null without their models in the state.
    virtual std::shared_ptr<IDailyMissionsViewModel> DailyMissionsViewModel() const = 0;
    virtual std::shared_ptr<IBattlePassViewModel> BattlePassViewModel() const = 0;
    virtual std::shared_ptr<IBattlePassViewModel> ScavengePassViewModel() const = 0;
    virtual std::shared_ptr<IBattlePassesCompactViewModel> BattlePassesCompactViewModel() const = 0;
    virtual IGameAdButtonViewModel* GameAdButtonViewModel() const = 0;
    virtual std::shared_ptr<IScavengeViewModel> ScavengeViewModel() const = 0;
    virtual std::shared_ptr<IHintedButtonViewModel> CraftButtonViewModel() const = 0;
    virtual std::shared_ptr<IHintedButtonViewModel> NpcCraftButtonViewModel() const = 0;
    virtual std::shared_ptr<IHintedButtonViewModel> ExpeditionButtonViewModel() const = 0;
    virtual std::shared_ptr<IHintedButtonViewModel> ScavengeButtonViewModel() const = 0;
    // Null without idle loot in the state.
    virtual std::shared_ptr<::Tundralis::IIdleLootButtonViewModel> IdleLootButtonViewModel() const = 0;
    virtual std::shared_ptr<ILeaveToBaseButtonViewModel> LeaveExpeditionButtonViewModel() const = 0;
    virtual IDogScavengeButtonViewModel* DogScavengeButtonViewModel() const = 0;
    virtual IDefenseObjectViewModel* DefenseObjectViewModel() const = 0;
    virtual Flag& IsLoadingChunkTextVisible() = 0;

    // The joystick's direction, each axis in -1..1.
    virtual void HandleInput(glm::vec2 input) = 0;
    virtual void HandleDebugButtonClick() = 0;
    virtual void HandlePauseButtonClick() = 0;
    // The icons of a direct purchase fly from the button's world position.
    virtual void HandleNoAdsButtonClick(glm::vec3 buttonPositon) = 0;
    virtual void HandleShopButtonClick() = 0;
    virtual void HandleBoostersButtonClick() = 0;
    virtual void HandleResourcesPacksButtonClick() = 0;
    virtual void HandleToolButtonClick(WorkshopId workshopId) = 0;
    virtual void HandleJoystickPointerDown() = 0;
    virtual void HandleJoystickPointerUp() = 0;
    virtual void ToggleChunkLoadingText(bool enabled) = 0;
};

}  // namespace Tundralis::UI
