/*
 * Turns game state into values the HUD window can bind to, and turns the window's clicks and
 * joystick input back into calls on the models. Data flows one way through it: a subscribed event
 * or tick reaches a private handler, an update helper re-reads the models, and the result is
 * written to a reactive property the window holds by reference. Child view models for single
 * buttons and panels are owned here and handed out through getters, which may return null when a
 * piece was not made. The task panel follows a slower path, where a deadline is stored first and
 * the rebuild comes later. Dispose ends the event flow, and the models holder passed to the
 * constructor has to outlive the object.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "platform/core/Event.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"

namespace Tundralis {
// These types are used here only as pointers, references or smart pointer arguments, so declaring
// them is enough and the header stays light. A member function that dereferences or converts one
// has to be defined where the full type is known.
class CraftingWorkshopGuide;
class IModelsHolder;
class IGameplaySessionTasks;
class IActiveScavengeSource;
class SettingsModel;
class ScenesModel;
namespace Gameplay {
class GameplayCameraModel;
class Health;
class InputModel;
namespace Expeditions {
class IExpeditionActivity;
class IExpeditionsHudSource;
}  // namespace Expeditions
namespace Tasks {
class Task;
}
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

// Getters that return one of these concrete classes as its interface cannot be written inline:
// converting the shared pointer to the base needs the full class, and here only its name is known.
class IStoryProgressNumbers;
class CraftButtonViewModel;
class NpcCraftButtonViewModel;
class ExpeditionButtonViewModel;
class ScavengeButtonViewModel;
class NotificationViewModel;
class UIFacadeModel;
class ResourcesPanelViewModel;
class ResourcesPackViewModel;

// The HUD's root view model: built each time a gameplay state shows the HUD,
// over that state's models holder. It keeps the HUD's flags up to date from
// story progress, the scene, the expedition and scavenge state, offers,
// purchases and character events, rebuilds the task panel a while after each
// task change, and handles the window's buttons and joystick. Collaborators
// of subsystems not built yet are found by their narrow interfaces; absent,
// the rules that read them answer false.
class GameplayWindowViewModel final : public IGameplayWindowViewModel {
public:
    // In seconds of the gameplay clock, added to the time of a task change to get the rebuild
    // deadline. A change at 40.0 gives a rebuild at 42.5.
    static constexpr float TaskViewUpdateDelay = 2.5f;
    // The largest finite float serves as "no deadline", so an ordinary "has the clock reached it"
    // test stays false without a separate flag. Adding the delay to it by mistake still yields the
    // same value, because 2.5 is far below the spacing of floats at that size.
    static constexpr float Never = std::numeric_limits<float>::max();
    static constexpr int NoAdsMaxFlyingIcons = 10;
    static constexpr const char* NoAdsSource = "Ads disabled!";

    // The holder is kept as a reference, not copied, so it must stay alive as long as this object
    // does.
    explicit GameplayWindowViewModel(IModelsHolder& models);
    // Has to be defined outside the header: the destructor destroys unique pointers to types that
    // are only declared here, and deleting those needs their full definitions.
    ~GameplayWindowViewModel() override;

    // This and the next getter return a plain bool by value, not a reactive property. A view gets
    // no signal when the value changes and has to ask again.
    bool IsResourcePanelVisible() const override { return _isResourcePanelVisible; }
    bool IsScavengeViewVisible() const override { return _isScavengeViewVisible; }
    // The flag getters return references to members, so binding sees later changes without
    // fetching the flag again. The reference is valid only while this object exists, and it is not
    // const, so a holder could also write to it.
    Flag& ShowInputTutorial() override { return _showInputTutorial; }
    Flag& IsTaskViewVisible() override { return _isTaskViewVisible; }
    Flag& IsNoAdsPurchaseAvailable() override { return _isNoAdsPurchaseAvailable; }
    Flag& IsShopAvailable() override { return _isShopAvailable; }
    Flag& IsBoostersButtonAvailable() override { return _isBoostersButtonAvailable; }
    Flag& IsShopExclamationMarkAvailable() override { return _isShopExclamationMarkAvailable; }
    Flag& IsDamageReceivedViewVisible() override { return _isDamageReceivedViewVisible; }
    Flag& IsResourcesPackViewVisible() override { return _isResourcesPackViewVisible; }
    Flag& IsToolDamageOfferVisible() override { return _isToolDamageOfferVisible; }
    Flag& IsResourcesPacksButtonVisible() override { return _isResourcesPacksButtonVisible; }
    Flag& AreDailyMissionsVisible() override { return _areDailyMissionsVisible; }
    Flag& IsBattlePassVisible() override { return _isBattlePassVisible; }
    Flag& IsScavengePassVisible() override { return _isScavengePassVisible; }
    Flag& IsBattlePassesCompactButtonVisible() override { return _isBattlePassesCompactButtonVisible; }
    Flag& IsExpeditionButtonVisible() override { return _isExpeditionButtonVisible; }
    Flag& IsScavengeButtonVisible() override { return _isScavengeButtonVisible; }
    Flag& IsCrafterButtonVisible() override { return _isCrafterButtonVisible; }
    Flag& IsNpcCrafterButtonVisible() override { return _isNpcCrafterButtonVisible; }
    Flag& IsLeaveExpeditionButtonVisible() override { return _isLeaveExpeditionButtonVisible; }
    // The backing field has a longer name than the getter. It is separate from both
    // _isScavengeButtonVisible and _isDogScavengeButtonVisible, so take care to set the right one
    // of the three.
    Flag& IsScavengeExpeditionButtonVisible() override { return _isDogScavengeExpeditionButtonVisible; }
    Flag& IsIdleLootButtonVisible() override { return _isIdleLootButtonVisible; }
    Flag& IsDogScavengeButtonVisible() override { return _isDogScavengeButtonVisible; }
    Flag& IsDefenseObjectViewVisible() override { return _isDefenseObjectViewVisible; }
    // Unlike the other child view models, this one sits in a reactive property, because the
    // panel's model is replaced while the window stays open and the view must be told of the swap.
    TaskViewModelProperty& TaskViewModel() override { return _taskViewModel; }

    // Child getters like this one return the current pointer and give no notice when it is
    // replaced. A caller that keeps the shared pointer keeps that object alive, even after this
    // class has moved on to another or to null.
    std::shared_ptr<IResourcesPackViewModel> ResourcesPackViewModel() const override;
    std::shared_ptr<IResourcesPanelViewModel> ResourcesPanelViewModel() const override;
    std::shared_ptr<INotificationViewModel> NotificationViewModel() const override;
    std::shared_ptr<::Tundralis::ToolViewModel> GatheringToolViewModel() const override { return _gatheringToolViewModel; }
    std::shared_ptr<::Tundralis::ToolViewModel> ShovelViewModel() const override { return _shovelViewModel; }
    std::shared_ptr<::Tundralis::CraftingItemsViewModel> CraftingItemsViewModel() const override {
        return _craftingItemsViewModel;
    }
    std::shared_ptr<IInventoryButtonViewModel> InventoryButtonViewModel() const override {
        return _inventoryButtonViewModel;
    }
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> SpecialEquipmentsButtonViewModel() const override;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> DogShopReviewButtonViewModel() const override;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> SniperMinigameReviewButtonViewModel() const override;
    // Made when the state has the temperature model (and the unit and settings models).
    std::shared_ptr<ITemperatureViewModel> TemperatureViewModel() const override { return _temperatureViewModel; }
    // Made when the state has the boosters model.
    std::shared_ptr<IToolDamageOfferViewModel> ToolDamageOfferViewModel() const override {
        return _toolDamageOfferViewModel;
    }
    std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> OffScreenTargetIndicatorsViewModel() const override {
        return _offScreenTargetIndicatorsViewModel;
    }
    std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> DogLootCacheIndicatorViewModel() const override {
        return _dogLootCacheIndicatorViewModel;
    }
    // Made by the passes' and missions' models.
    std::shared_ptr<IDailyMissionsViewModel> DailyMissionsViewModel() const override { return _dailyMissionsViewModel; }
    std::shared_ptr<IBattlePassViewModel> BattlePassViewModel() const override { return _battlePassViewModel; }
    std::shared_ptr<IBattlePassViewModel> ScavengePassViewModel() const override { return _scavengePassViewModel; }
    std::shared_ptr<IBattlePassesCompactViewModel> BattlePassesCompactViewModel() const override {
        return _battlePassesCompactViewModel;
    }
    // Saltmere's cross-promotion button (the one promoted game); the window shows no button for it yet.
    IGameAdButtonViewModel* GameAdButtonViewModel() const override;
    // Made while a scavenge is active.
    std::shared_ptr<IScavengeViewModel> ScavengeViewModel() const override;
    std::shared_ptr<IHintedButtonViewModel> CraftButtonViewModel() const override;
    std::shared_ptr<IHintedButtonViewModel> NpcCraftButtonViewModel() const override;
    std::shared_ptr<IHintedButtonViewModel> ExpeditionButtonViewModel() const override;
    std::shared_ptr<IHintedButtonViewModel> ScavengeButtonViewModel() const override;
    std::shared_ptr<::Tundralis::IIdleLootButtonViewModel> IdleLootButtonViewModel() const override {
        return _idleLootButtonViewModel;
    }
    // Made while an expedition is active.
    std::shared_ptr<ILeaveToBaseButtonViewModel> LeaveExpeditionButtonViewModel() const override;
    // The dog's model makes it; null outside expeditions and scavenges, or before the dog may come.
    IDogScavengeButtonViewModel* DogScavengeButtonViewModel() const override { return _dogScavengeButtonViewModel.get(); }
    IDefenseObjectViewModel* DefenseObjectViewModel() const override { return nullptr; }
    Flag& IsLoadingChunkTextVisible() override { return _loadingChunkTextVisible; }

    // The input model pointer is null before it is found and again after Dispose, so it has to be
    // tested on each call. A joystick event can arrive late, when the window is closing.
    void HandleInput(glm::vec2 input) override;
    void HandleDebugButtonClick() override {}
    void HandlePauseButtonClick() override;
    void HandleNoAdsButtonClick(glm::vec3 buttonPositon) override;
    void HandleShopButtonClick() override;
    void HandleBoostersButtonClick() override;
    void HandleResourcesPacksButtonClick() override;
    void HandleToolButtonClick(WorkshopId workshopId) override;
    void HandleJoystickPointerDown() override;
    void HandleJoystickPointerUp() override;
    // Written from outside through this call, not worked out by one of the update helpers, so the
    // text stays as last set until the next call.
    void ToggleChunkLoadingText(bool enabled) override { _loadingChunkTextVisible.SetValue(enabled); }

    // Removes every handler and disposes the task panel's view model; a second call does nothing.
    void Dispose() override;

    // The gameplay-clock time the task panel is rebuilt at; Never when no rebuild is pending.
    float UpdateTaskViewModelTime() const { return _updateTaskViewModelTime; }

private:
    using Task = Gameplay::Tasks::Task;

    // The expedition pointer may be null when the state has no such model, and the answer is then
    // false. Rules built on this test therefore treat "no subsystem" and "not on an expedition"
    // alike.
    bool IsExpeditionActive() const;
    bool IsScavengeActive() const;
    bool IsTaskIdBasedButtonAvailable(const std::string& startShowGuid) const;

    // Stores a deadline instead of rebuilding at once. Update compares it with the clock and
    // RebuildTaskView does the work. There is a single deadline field, so at most one rebuild is
    // pending, however many changes arrive.
    void OnCurrentTaskChanged();
    void Update();
    // Receives the difference, not the new total, so a rule that depends on the remaining health
    // has to read it from the character.
    void OnHealthChanged(float healthDelta);
    void RebuildTaskView(Task* task);

    // The helpers without parameters take their input from the members and models, so a handler
    // can run one again without passing on the event's data. A new condition in a helper also
    // needs an event or tick that reruns it, or the flag goes stale.
    void UpdateIdleLootButton();
    void UpdateDailyMissions();
    void UpdatePasses();
    void UpdateShopButton();
    void UpdateBoostersButton();
    void UpdateToolDamageOffer();
    void UpdateEpisodeButtons();
    void UpdateNoAdsButton();
    void UpdateTutorial();
    // The object and the interaction state come in as arguments because no field here remembers
    // them. A caller that wants to refresh the offer has to supply both again.
    void UpdateResourcesPackView(UpgradableObjectId upgradableObjectId, bool isInteractingWithUpgradable);

    // The resource bar, the notification strip and the two indicator layers.
    void CreateHudPieces();
    // The crafting strip and the tool views over the state's craft model.
    void CreateCraftingPieces(UIFacadeModel* facade);
    // The daily missions', battle pass, scavenge pass and both-passes buttons.
    void CreatePassesPieces();
    // Declared first, so it is destroyed last among the members. Keep that order if a member below
    // comes to depend on it during its own destruction.
    std::unique_ptr<IStoryProgressNumbers> _storyNumbers;
    // The UI:: prefix is needed: inside the class the plain name means the getter of the same
    // name, which hides the type. The same holds for the other qualified view model fields.
    std::shared_ptr<UI::ResourcesPanelViewModel> _resourcesPanelViewModel;
    std::shared_ptr<UI::NotificationViewModel> _notificationViewModel;
    std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> _offScreenTargetIndicatorsViewModel;
    std::shared_ptr<UI::IOffScreenTargetIndicatorsViewModel> _dogLootCacheIndicatorViewModel;
    // Owned by this object alone, while its getter hands out the raw pointer. Resetting or
    // replacing it leaves earlier results of the getter dangling, so views should fetch it anew.
    std::unique_ptr<IDogScavengeButtonViewModel> _dogScavengeButtonViewModel;
    std::shared_ptr<UI::CraftButtonViewModel> _craftButtonViewModel;
    std::shared_ptr<UI::NpcCraftButtonViewModel> _npcCraftButtonViewModel;
    std::shared_ptr<UI::ExpeditionButtonViewModel> _expeditionButtonViewModel;
    std::shared_ptr<UI::ScavengeButtonViewModel> _scavengeButtonViewModel;
    // Owned here alone and declared above the crafting strip and tool views, so at destruction
    // this object lets go of those before the guide.
    std::unique_ptr<::Tundralis::CraftingWorkshopGuide> _workshopGuide;
    std::shared_ptr<::Tundralis::CraftingItemsViewModel> _craftingItemsViewModel;
    std::shared_ptr<::Tundralis::ToolViewModel> _gatheringToolViewModel;
    std::shared_ptr<::Tundralis::ToolViewModel> _shovelViewModel;
    std::shared_ptr<::Tundralis::IIdleLootButtonViewModel> _idleLootButtonViewModel;
    std::shared_ptr<IInventoryButtonViewModel> _inventoryButtonViewModel;
    std::shared_ptr<IGameAdButtonViewModel> _gameAdButtonViewModel;
    std::shared_ptr<ITemperatureViewModel> _temperatureViewModel;
    std::shared_ptr<IToolDamageOfferViewModel> _toolDamageOfferViewModel;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> _specialEquipmentsButtonViewModel;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> _reviewDogShopButtonViewModel;
    std::shared_ptr<IGameplayWindowBaseButtonViewModel> _sniperMinigameReviewButtonViewModel;
    std::shared_ptr<IScavengeViewModel> _scavengeViewModel;
    std::shared_ptr<ILeaveToBaseButtonViewModel> _leaveExpeditionButtonViewModel;
    std::shared_ptr<IDailyMissionsViewModel> _dailyMissionsViewModel;
    std::shared_ptr<IBattlePassViewModel> _battlePassViewModel;
    std::shared_ptr<IBattlePassViewModel> _scavengePassViewModel;
    std::shared_ptr<IBattlePassesCompactViewModel> _battlePassesCompactViewModel;
    IModelsHolder& _models;
    // The raw model pointers from here to _scavengesModel are borrowed, never deleted here, and
    // start as null. Test each before use, since a collaborator may be absent in a given state.
    IGameplaySessionTasks* _gameplaySessionModel = nullptr;
    SettingsModel* _settingsModel = nullptr;
    ScenesModel* _sceneModel = nullptr;
    // This pointer and _expeditionEvents are separate lookups of two narrow interfaces. One being
    // set does not prove that the other is.
    Gameplay::Expeditions::IExpeditionActivity* _expeditionControllerModel = nullptr;
    Gameplay::Expeditions::IExpeditionsHudSource* _expeditionEvents = nullptr;
    Gameplay::GameplayCameraModel* _gameplayCameraModel = nullptr;
    // Looked up once: the joystick feeds it every frame. Cleared on Dispose.
    Gameplay::InputModel* _inputModel = nullptr;
    IActiveScavengeSource* _scavengesModel = nullptr;

    bool _isResourcePanelVisible = true;
    bool _isScavengeViewVisible = false;

    // Held by value, and views hold references to them, so the properties must stay at one
    // address. Moving them into a container that relocates its elements would break those
    // bindings.
    Brask::Reactive::ReactiveProperty<bool> _isTaskViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _showInputTutorial;
    Brask::Reactive::ReactiveProperty<bool> _isNoAdsPurchaseAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isShopAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isBoostersButtonAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isShopExclamationMarkAvailable;
    Brask::Reactive::ReactiveProperty<bool> _isDamageReceivedViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isResourcesPackViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isToolDamageOfferVisible;
    Brask::Reactive::ReactiveProperty<bool> _isResourcesPacksButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _areDailyMissionsVisible;
    // The pointer inside may be empty, for example before the first panel is built, so readers
    // check it as well as the visibility flag.
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ITaskViewModel>> _taskViewModel;
    // The pass flags are independent properties and nothing in their types ties them together. A
    // change to the rule for one of them has to set the others explicitly if they are affected.
    Brask::Reactive::ReactiveProperty<bool> _isBattlePassVisible;
    Brask::Reactive::ReactiveProperty<bool> _isScavengePassVisible;
    Brask::Reactive::ReactiveProperty<bool> _isBattlePassesCompactButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isScavengeButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCrafterButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isNpcCrafterButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isExpeditionButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isLeaveExpeditionButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isDogScavengeExpeditionButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isIdleLootButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isDogScavengeButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isDefenseObjectViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _loadingChunkTextVisible;

    Engine::Ref<Gameplay::Health> _character;
    // The resource-pack offer beside the upgradable object the player stands at; null when none applies.
    std::shared_ptr<UI::ResourcesPackViewModel> _resourcesPackViewModel;
    // Starts at Never so that no rebuild happens before a task change asks for one. It has to
    // return to Never once the rebuild is done, or the deadline would count as reached on every
    // later tick.
    float _updateTaskViewModelTime = Never;
    float _timeToDisableDamageReceivedView = 0.0f;

    // Read by a purchase callback that may come after disposal.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    // Lets Dispose return early when it has already run. It lives inside the object, so unlike the
    // shared _alive value it cannot be read by a callback that outlasts the object.
    bool _disposed = false;
    // One field per event source. Members are destroyed in reverse order, so the subscriptions go
    // before the flags and models their handlers touch. Declare new state used by a handler above
    // this block.
    Engine::Subscription _currentTaskChanged;
    Engine::Subscription _frameTick;
    Engine::Subscription _secondsTick;
    Engine::Subscription _tutorialStarted;
    Engine::Subscription _tutorialCompleted;
    Engine::Subscription _purchaseCompleted;
    Engine::Subscription _interactionStarted;
    Engine::Subscription _interactionEnded;
    Engine::Subscription _offerShown;
    Engine::Subscription _upgradableObjectStateChanged;
    Engine::Subscription _defenseStarted;
    Engine::Subscription _defenseFinished;
    Engine::Subscription _objectDestroyed;
    Engine::Subscription _expeditionLoaded;
    Engine::Subscription _scavengeLoaded;
    Engine::Subscription _healthChanged;
};

}  // namespace Tundralis::UI
