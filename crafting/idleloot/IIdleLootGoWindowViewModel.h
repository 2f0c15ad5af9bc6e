/*
 * Declares what a generator's world window reads and sends back. Names and cells come as plain
 * references, changing values as reactive properties the view can subscribe to, and taps and
 * visibility changes return through the Handle methods.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "crafting/idleloot/IIdleLootGoWindowCompactViewModel.h"
#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "items/ItemId.h"

namespace Engine {
class Image;
}

namespace Tundralis {

// The world window over an idle-loot generator as its view binds it.
class IIdleLootGoWindowViewModel : public Brask::IDisposable {
public:
    using Cells = std::vector<std::shared_ptr<IIdleLootItemViewModel>>;
    using ItemIcons = std::vector<std::pair<ItemId, Engine::Image*>>;

    virtual const std::string& ItemNameText() const = 0;
    // Returned by reference, so an implementation must have one at every call; there is no null to
    // signal its absence.
    virtual IIdleLootGoWindowCompactViewModel& CompactViewModel() = 0;
    // The list itself has no change signal; the amounts that change are reactive inside each cell.
    virtual const Cells& ItemViewModels() const = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& ProgressBarFillRatio() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeftText() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeUntilClaimText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsStartButtonVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsPopupVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCompletedStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsTimeUntilClaimLabelVisible() = 0;
    virtual void HandleVisibilityChanged(bool visible) = 0;
    // The caller pairs item ids with its own images, passed as raw pointers without ownership.
    virtual void HandleClaimButtonClick(const ItemIcons& itemIcons) = 0;
    virtual void HandleStartButtonClick() = 0;
    virtual void HandleSkipTimeButtonClick() = 0;
};

}  // namespace Tundralis
