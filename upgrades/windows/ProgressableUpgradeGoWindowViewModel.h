/*
 * Holds the state the upgrade window binds to, as reactive properties handed out by pointer, along
 * with the model subscriptions that keep it current. One private refresh writes nearly all the
 * properties, using the player-nearby, on-screen and enough-resources flags kept beside them. The
 * concrete offer and progress sections are held apart from their published interfaces so that they
 * can be disposed when replaced. The object must outlive every use of the property pointers, since
 * they point to its own members.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "player/character/InteractionWatch.h"
#include "upgrades/windows/IProgressableUpgradeGoWindowViewModel.h"
#include "upgrades/windows/ProgressableWindowContext.h"

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {

namespace Gameplay {
class IInteractable;
}

class ProgresableUpgradeProgressViewModel;
class ProgressableUpgradeAvailableViewModel;
class ProgressableWorkshop;

// The upgrade window of a progressable station: the offer of the next level
// (the upgrade button when everything is held or a missing item can be
// bought; an advert item when one qualifies), the running upgrade (skip while
// the player is there) or the finished one (claim while the player is there;
// the claim shows the upgraded panel). Leaving a station without an upgrade
// record closes the window. Nothing is rebuilt while it is off screen.
class ProgressableUpgradeGoWindowViewModel final : public IProgressableUpgradeGoWindowViewModel {
public:
    // Used both to ask whether a video is ready and to show it, so the two must stay the same
    // placement.
    static constexpr const char* AdditionalItemsAdPlacement = "rew_GetRes_ProgressableUpgrade";
    // Goes to the get-more window along with the missing items and is not used for the video
    // started here.
    static constexpr const char* GetMorePlacement = "rew_GetRes_ProgressableUpgrade_Popup";
    static constexpr const char* RewardedAdSource = "RewardedAd";
    // Passed to the flight as its icon limit, beside the full amount. It does not limit what is
    // granted.
    static constexpr int MaxFlyingIcons = 10;

    ProgressableUpgradeGoWindowViewModel(ProgressableWorkshop& station, ProgressableWindowContext context);
    // The class is final, so this call from the destructor reaches the Dispose declared here.
    ~ProgressableUpgradeGoWindowViewModel() override { Dispose(); }

    Property<bool>* IsUpgradeAvailableViewVisible() override { return &_isUpgradeAvailableViewVisible; }
    Property<bool>* IsInProgressViewVisible() override { return &_isInProgressViewVisible; }
    Property<bool>* IsCompletedViewVisible() override { return &_isCompletedViewVisible; }
    Property<bool>* IsUpgradeButtonVisible() override { return &_isUpgradeButtonVisible; }
    Property<bool>* IsClaimButtonVisible() override { return &_isClaimButtonVisible; }
    Property<bool>* IsSkipButtonVisible() override { return &_isSkipButtonVisible; }
    Property<bool>* IsGetResourcesButtonVisible() override { return &_isGetResourcesButtonVisible; }
    Property<std::string>* ItemsForAdIcon() override { return &_itemsForAdIcon; }
    Property<std::string>* ItemsForAdAmount() override { return &_itemsForAdAmount; }
    Property<bool>* IsGetItemsAdLoadingVisible() override { return &_isGetItemsAdLoadingVisible; }
    Property<std::shared_ptr<IProgressableUpgradeAvailableViewModel>>* UpgradeAvailableViewModel() override {
        return &_upgradeAvailableViewModel;
    }
    Property<std::shared_ptr<IProgresableUpgradeProgressViewModel>>* InProgressViewModel() override {
        return &_inProgressViewModel;
    }
    Property<std::shared_ptr<IProgressableUpgradeCompletedViewModel>>* CompletedViewModel() override {
        return &_completedViewModel;
    }
    void HandleUpgradeButtonClick() override;
    void HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) override;
    void HandleClaimButtonClick() override;
    void HandleSkipTimeButtonClick() override;
    void HandleVisibilityChanged(bool isVisible) override;
    void Dispose() override;

    bool IsPlayerNearby() const { return _isPlayerNearby; }
    // The station's authored UI owner, else the one on its own object; null without either.
    static Brask::UICore::UIOwner* OwnerOf(ProgressableWorkshop& station);

private:
    bool IsThisStation(Gameplay::IInteractable& interactable) const;
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    void OnInteractionEnded(Gameplay::IInteractable& interactable);
    // Rebuilds everything from the models. It does nothing once disposed, while off screen, or
    // without the progressables or inventory model.
    void UpdateElementVisibility();
    // Null when the settings give no cost for the next level.
    const std::vector<ItemTypeAmountPair>* NextRequirements() const;
    // True when everything is held or at least one missing item can be had for gems or adverts.
    // Needs _hasEnoughResources to be current.
    bool CheckResources() const;
    // Undefined when no required item qualifies, which also hides the get-resources button.
    ItemId SelectResourceGivenForAd() const;
    void DisposeSections();

    // May become null while this object lives, so it is checked before use. Everything else goes
    // by _id, which stays valid without the station.
    Engine::Ref<ProgressableWorkshop> _station;
    ProgressableId _id;
    ProgressableWindowContext _c;
    // Starts true so that the refresh made in the constructor is not dropped as off screen.
    bool _isVisible = true;
    bool _isPlayerNearby = false;
    // Written only while an offer is shown, then read by the upgrade button's visibility and by
    // its click.
    bool _hasEnoughResources = false;
    bool _disposed = false;
    // Set by each offer refresh and again at the click. The reward callback uses a copy instead.
    ItemId _itemGivenForAdId = ItemId::Undefined;
    Engine::Ref<Engine::RectTransform> _itemsFlightOrigin;
    // The same objects as in the published properties, kept under their concrete types for Dispose
    // and SetVisibility.
    std::shared_ptr<ProgressableUpgradeAvailableViewModel> _offer;
    std::shared_ptr<ProgresableUpgradeProgressViewModel> _progress;
    // Only its lifetime matters, never its value. Listeners hold weak copies, so it must not be
    // shared strongly with anyone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);

    Brask::Reactive::ReactiveProperty<bool> _isUpgradeAvailableViewVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isInProgressViewVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isCompletedViewVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isUpgradeButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isClaimButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isSkipButtonVisible{false};
    Brask::Reactive::ReactiveProperty<bool> _isGetResourcesButtonVisible{false};
    Brask::Reactive::ReactiveProperty<std::string> _itemsForAdIcon;
    Brask::Reactive::ReactiveProperty<std::string> _itemsForAdAmount;
    // Written by the refresh and also directly by the advert listener, which needs no rebuild of
    // the sections.
    Brask::Reactive::ReactiveProperty<bool> _isGetItemsAdLoadingVisible{false};
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IProgressableUpgradeAvailableViewModel>> _upgradeAvailableViewModel;
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IProgresableUpgradeProgressViewModel>> _inProgressViewModel;
    // No separate field keeps the completed section, so this property is the only place where this
    // class holds it.
    Brask::Reactive::ReactiveProperty<std::shared_ptr<IProgressableUpgradeCompletedViewModel>> _completedViewModel;

    // Reset together in Dispose, after _alive has been dropped.
    Engine::Subscription _upgradeStarted;
    Engine::Subscription _upgradeFinished;
    Engine::Subscription _upgradeClaimed;
    Engine::Subscription _itemChanged;
    Gameplay::InteractionWatch _interactions;
    Engine::Subscription _rewardedAdAvailable;
};

}  // namespace Tundralis
