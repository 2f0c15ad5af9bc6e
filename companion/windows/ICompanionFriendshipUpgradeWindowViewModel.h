#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"

namespace Tundralis {

// The friendship upgrade window's view of its model: the free and the paid
// petting, their labels, amounts and price, and the taps.
class ICompanionFriendshipUpgradeWindowViewModel : public Brask::IDisposable {
public:
    virtual std::string WindowTitle() const = 0;
    virtual Brask::Reactive::ReactiveProperty<bool>& HasEnoughResources() = 0;
    virtual Brask::Reactive::ReactiveProperty<bool>& CanIncrease() = 0;
    virtual std::string PaidOptionBtnLabel() const = 0;
    virtual std::string FreeOptionBtnLabel() const = 0;
    virtual int FriendshipAmountForPaidOption() const = 0;
    virtual int FriendshipAmountForFreeOption() const = 0;
    virtual const std::string& ResourceIconForPaidOption() const = 0;
    virtual const std::string& HeaderIcon() const = 0;
    virtual void HandleFreeUpgradeButtonClick() = 0;
    virtual void HandlePaidUpgradeButtonClick() = 0;
    virtual void OnNotEnoughResources() = 0;
};

}  // namespace Tundralis
