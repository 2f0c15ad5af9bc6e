#pragma once

#include <functional>
#include <string>
#include <vector>

#include "companion/windows/ICompanionFriendshipUpgradeWindowViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {

class FriendshipModel;
class InventoryModel;
class ItemsSettings;

// The friendship upgrade window over the dog: a free petting and a paid one
// (an item price for more points), each opening the increase window, adding
// the points and starting the dog's petting. The maximum level is read once,
// when the window opens; the price follows the inventory.
class CompanionFriendshipUpgradeWindowViewModel : public ICompanionFriendshipUpgradeWindowViewModel {
public:
    static constexpr const char* PriceSource = "FriendshipUpgrade";
    static constexpr const char* GetMorePlacement = "rew_GetRes_FriendshipUpgrade";

    struct Context {
        FriendshipModel* friendship = nullptr;
        InventoryModel* inventory = nullptr;
        const ItemsSettings* items = nullptr;  // the price icon; null: none
        std::string headerIcon;                // the companion's type icon
        bool updateNextEngagementTime = true;  // false during an expedition or a scavenge
        // Opens the increase window for the points about to be added.
        std::function<void(int points)> openIncreaseWindow;
        // Offers the missing price items (each amount the total to hold) with the advert placement.
        std::function<void(const std::vector<ItemTypeAmountPair>&, const std::string&)> showGetMoreItems;
    };

    CompanionFriendshipUpgradeWindowViewModel(FriendshipableObjectId id, Context context);
    ~CompanionFriendshipUpgradeWindowViewModel() override { Dispose(); }

    Brask::Reactive::ReactiveProperty<bool>& HasEnoughResources() override { return _hasEnoughResources; }
    Brask::Reactive::ReactiveProperty<bool>& CanIncrease() override { return _canIncrease; }
    const Brask::Reactive::ReactiveProperty<bool>& CanIncrease() const { return _canIncrease; }
    std::string FreeOptionBtnLabel() const override { return _canIncrease.Value() ? "Free" : "Max level"; }
    int FriendshipAmountForPaidOption() const override { return _paidPoints; }
    int FriendshipAmountForFreeOption() const override { return _freePoints; }
    const std::string& ResourceIconForPaidOption() const override { return _priceIcon; }
    const std::string& HeaderIcon() const override { return _context.headerIcon; }

    // The taps as the window hands them over: nothing past the maximum level;
    // a paid tap without the price offers it instead.
    static void TapFree(ICompanionFriendshipUpgradeWindowViewModel& viewModel);
    static void TapPaid(ICompanionFriendshipUpgradeWindowViewModel& viewModel);
    void TapFree() { TapFree(*this); }
    void TapPaid() { TapPaid(*this); }
    void HandleFreeUpgradeButtonClick() override;
    void HandlePaidUpgradeButtonClick() override;
    void OnNotEnoughResources() override;

    void Dispose() override;

protected:
    int PricePaidAmount() const { return _price.Amount(); }

private:
    void UpdateHasEnoughResources();
    void Pet(int points, bool paid);

    FriendshipableObjectId _id;
    Context _context;
    ItemTypeAmountPair _price;
    int _freePoints = 1;
    int _paidPoints = 5;
    std::string _priceIcon;
    Brask::Reactive::ReactiveProperty<bool> _hasEnoughResources;
    Brask::Reactive::ReactiveProperty<bool> _canIncrease;
    Engine::Subscription _itemChanged;
};

// The dog's upgrade window.
class DogCompanionFriendshipUpgradeWindowViewModel final : public CompanionFriendshipUpgradeWindowViewModel {
public:
    explicit DogCompanionFriendshipUpgradeWindowViewModel(Context context)
        : CompanionFriendshipUpgradeWindowViewModel(FriendshipableObjectId::DogCompanion, std::move(context)) {}

    std::string WindowTitle() const override { return "Pet your dog to increase bonding level"; }
    std::string PaidOptionBtnLabel() const override;
};

}  // namespace Tundralis
