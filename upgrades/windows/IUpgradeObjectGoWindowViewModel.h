/*
 * Sets out what an object's upgrade window offers its view: state goes out as reactive properties,
 * input comes in as plain handler calls. Each of the three sections has a view model property and
 * a visibility flag, and the buttons have flags of their own, so buttons can change while their
 * section stays on screen.
 */
#pragma once

#include <memory>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

class IApplyItemsViewModel;
class ICompleteViewModel;
class IItemsForAdViewModel;
class IProgressViewModel;

// What the upgrade window of an object binds: its three sections, its buttons
// and the advert offer, and the taps.
class IUpgradeObjectGoWindowViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual Property<std::shared_ptr<IProgressViewModel>>* UpgradingProgressViewModel() = 0;
    virtual Property<std::shared_ptr<ICompleteViewModel>>* CompleteViewModel() = 0;
    virtual Property<std::shared_ptr<IApplyItemsViewModel>>* ApplyItemsViewModel() = 0;
    virtual Property<bool>* IsApplyItemsStateVisible() = 0;
    virtual Property<bool>* IsUpgradingStateVisible() = 0;
    virtual Property<bool>* IsCompletedStateVisible() = 0;
    virtual Property<bool>* IsUpgradeButtonVisible() = 0;
    virtual Property<bool>* IsGetItemButtonVisible() = 0;
    virtual Property<bool>* IsSkipUpgradeButtonVisible() = 0;
    virtual Property<bool>* IsClaimButtonVisible() = 0;
    // The advert offer is a view model of its own, with its sprite, amount, loading flag and tap
    // handler, which is why no handler for that tap is declared here.
    virtual Property<std::shared_ptr<IItemsForAdViewModel>>* ItemsForAdViewModel() = 0;
    virtual void HandleUpgradeButtonClick() = 0;
    virtual void HandleClaimButtonClick() = 0;
    virtual void HandleVisibilityChanged(bool isVisible) = 0;
    virtual void HandleSkipTimeButtonClick() = 0;
};

}  // namespace Tundralis
