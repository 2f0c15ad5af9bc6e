#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "crafting/ItemCraftRequirement.h"
#include "crafting/WorkshopId.h"
#include "framework/reactive/ReactiveProperty.h"
#include "hud/windows/CraftWindowModels.h"
#include "hud/windows/ICraftWorldWindowViewModel.h"
#include "items/ItemId.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/character/InteractionWatch.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {
class CraftModel;
class CraftProgressViewModel;
class CraftSettings;
class HapticModel;
class ICraftingItem;
class ItemCraftSettings;
class IItemIdProvider;
class IItemSource;
class IItemsForAd;
class IItemsPanelFlights;
class IRewardedVideos;
class ISkipTimeWindows;
class InventoryModel;
class ItemBackgroundSettings;
class ItemsSettings;
class TimeModel;
class Workshop;
namespace Gameplay {
class CharacterInteractionModel;
class IInteractable;
}  // namespace Gameplay
}  // namespace Tundralis

namespace Tundralis::UI {

class CraftAvailableViewModel;

// What a station window's view model works with: the craft window models
// (see there), and the workshop and the product, which are needed too.
struct CraftWorldWindowCollaborators : CraftWindowModels {
    // The scene's crafting limit of the product (0 when none is configured).
    int craftLimit = 0;
    Workshop* workshop = nullptr;
    // Read at each rebuild: a tool workbench's next tool moves on after a claim.
    const IItemIdProvider* product = nullptr;
};

// A workshop's world window: one of three panels (the offer, the running
// craft, the finished craft) and the buttons that go with the craft record
// and with the player standing at the workshop. The concrete window fills
// the hooks: its advert placements, how it hides, whether an advert resource
// is offered when nothing is missing, the claim follow-up and the stop.
class CraftWorldWindowViewModelBase : public ICraftWorldWindowViewModel {
public:
    static constexpr int MaxFlyingIcons = 10;
    static constexpr const char* RewardedAdSource = "RewardedAd";

    explicit CraftWorldWindowViewModelBase(CraftWorldWindowCollaborators collaborators);
    ~CraftWorldWindowViewModelBase() override;

    Property<bool>* IsCraftAvailableViewVisible() override { return &_isCraftAvailableViewVisible; }
    Property<bool>* IsCraftProgressViewVisible() override { return &_isCraftProgressViewVisible; }
    Property<bool>* IsCraftCompletedViewVisible() override { return &_isCraftCompletedViewVisible; }
    Property<bool>* IsCraftButtonVisible() override { return &_isCraftButtonVisible; }
    Property<bool>* IsStopCraftButtonVisible() override { return &_isStopCraftButtonVisible; }
    Property<bool>* IsClaimButtonVisible() override { return &_isClaimButtonVisible; }
    Property<bool>* IsSkipButtonVisible() override { return &_isSkipButtonVisible; }
    Property<bool>* IsGetResourcesButtonVisible() override { return &_isGetResourcesButtonVisible; }
    Property<std::string>* ItemsForAdSprite() override { return &_itemsForAdSprite; }
    Property<std::string>* ItemsForAdAmount() override { return &_itemsForAdAmount; }
    Property<std::shared_ptr<ICraftAvailableViewModel>>* CraftAvailableViewModel() override {
        return &_craftAvailableViewModel;
    }
    Property<std::shared_ptr<IToolUpgradeAvailableViewModel>>* ToolUpgradeAvailableViewModel() override {
        return &_toolUpgradeAvailableViewModel;
    }
    Property<std::shared_ptr<IProgressViewModel>>* CraftProgressViewModel() override { return &_craftProgressViewModel; }
    Property<std::shared_ptr<ICompleteViewModel>>* CraftCompletedViewModel() override {
        return &_craftCompletedViewModel;
    }
    Property<bool>* IsGetItemsAdLoadingVisible() override { return &_isGetItemsAdLoadingVisible; }

    void HandleCraftButtonClick() override;
    void HandleGetResourcesButtonClick(Engine::RectTransform* origin) override;
    void HandleClaimButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    void HandleVisibilityChanged(bool isVisible) override;
    void Dispose() override;

    bool IsPlayerNearby() const { return _isPlayerNearby; }
    // The workshop's authored UI owner, else the one on its own object; null without either.
    static Brask::UICore::UIOwner* OwnerOf(Workshop* workshop);
    // The workshop whose record the window follows.
    virtual WorkshopId GetWorkshopId() const;

protected:
    virtual std::string GetAdditionalItemsAdPlacement() const = 0;
    virtual std::string GetAdditionalItemsPopupAdPlacement() const = 0;
    virtual void HideWindow() = 0;
    virtual bool GiveResourcesForAdIfRequirementFulfilled() const = 0;
    virtual void OnClaimButtonClicked() {}
    // The station the player walks into (the workshop unless a derived window says otherwise).
    virtual Gameplay::IInteractable* Interactable() const;
    virtual bool IsThisStation(Gameplay::IInteractable& interactable) const;
    virtual ItemId ProductId() const;
    // The recipe the offer, the resource checks and the get-more window read.
    virtual const ItemCraftSettings* ProductRecipe() const;
    // The whole duration of the running craft.
    virtual float TotalDuration(const ICraftingItem& record) const;
    // The offer while no craft runs: an upgrade offer, or null for the slider offer over the recipe.
    virtual std::shared_ptr<IToolUpgradeAvailableViewModel> MakeUpgradeOffer() const;
    // The craft button with every requirement held.
    virtual void StartCraft();

    // Call at the end of the concrete constructor: the rebuild reads the hooks.
    void Start();
    const CraftWorldWindowCollaborators& Collaborators() const { return _c; }
    Workshop* GetWorkshop() const { return _workshop.Get(); }
    void UpdateElementsVisibility();
    // Every panel and button hidden: the station has nothing left to offer.
    void HideAllElements();

private:
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    bool CheckResources(const std::vector<ItemCraftRequirement>* instant) const;
    ItemId SelectResourceGivenForAd() const;
    const ItemCraftRequirement* Missing(const std::vector<ItemCraftRequirement>& items) const;
    void DisposeProgress();
    void DisposeToolUpgrade();
    void DisposeCraftAvailable();

    CraftWorldWindowCollaborators _c;
    Engine::Ref<Workshop> _workshop;
    bool _isResultingItemGatheringTool = false;
    bool _isPlayerNearby = false;
    bool _isVisible = true;
    bool _hasEnoughResources = false;
    bool _disposed = false;
    ItemId _itemsGivenForAd = ItemId::Undefined;
    Engine::Ref<Engine::RectTransform> _itemsFlightOrigin;
    // Dropped on dispose: an advert answered or an event raised after the window went does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Brask::Reactive::ReactiveProperty<bool> _isCraftAvailableViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCraftProgressViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCraftCompletedViewVisible;
    Brask::Reactive::ReactiveProperty<bool> _isCraftButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isStopCraftButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isSkipButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isGetResourcesButtonVisible;
    Brask::Reactive::ReactiveProperty<bool> _isGetItemsAdLoadingVisible;
    Brask::Reactive::ReactiveProperty<std::string> _itemsForAdSprite;
    Brask::Reactive::ReactiveProperty<std::string> _itemsForAdAmount;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICraftAvailableViewModel>> _craftAvailableViewModel;
    std::shared_ptr<Tundralis::UI::CraftAvailableViewModel> _craftAvailable;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IToolUpgradeAvailableViewModel>> _toolUpgradeAvailableViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IProgressViewModel>> _craftProgressViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<ICompleteViewModel>> _craftCompletedViewModel;
    std::shared_ptr<Tundralis::CraftProgressViewModel> _progress;

    Engine::Subscription _craftStarted;
    Engine::Subscription _craftFinished;
    Engine::Subscription _craftedItemsClaimed;
    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis::UI
