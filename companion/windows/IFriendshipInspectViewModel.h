#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/reactive/ReactiveListProperty.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Tundralis {

class ProgressBarAnimatedViewModel;

// The friendship inspect window's view of its model: the bonding level and
// its bar, the upgrades unlocked and those later levels unlock, the free
// petting and the pet shop.
class IFriendshipInspectViewModel {
public:
    using LockedAbility = std::pair<int, std::string>;  // (level, description)

    virtual ~IFriendshipInspectViewModel() = default;

    virtual Brask::Reactive::ReactiveProperty<bool>& CanIncrease() = 0;
    virtual Brask::Reactive::ReactiveProperty<int>& CurrentLevel() = 0;
    // Null until the window has a bar to animate.
    virtual Brask::Reactive::ReactiveProperty<std::shared_ptr<ProgressBarAnimatedViewModel>>& ProgressBar() = 0;
    virtual Brask::Reactive::ReactiveListProperty<std::string>& UnlockedAbilities() = 0;
    virtual Brask::Reactive::ReactiveListProperty<LockedAbility>& LockedAbilitiesPerLevel() = 0;
    virtual Brask::Reactive::ReactiveProperty<std::string>& FreeOptionBtnLabel() = 0;
    virtual std::string CompanionShopBtnLabel() const = 0;
    virtual const std::string& CompanionIcon() const = 0;
    virtual int FriendshipAmountForFreeOption() const = 0;
    virtual void HandleFreeOptionButtonClick() = 0;
    virtual void HandleCompanionShopButtonClick() = 0;
};

}  // namespace Tundralis
