/*
 * Sets the contract between a strip cell's view and its data: values flow out through reactive
 * properties, and clicks come back through the two handlers.
 */
#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// One cell of the HUD's crafting strip as its view binds it.
class ICraftingItemViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCraftingStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCraftingCompleteStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsSkipTimeVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() = 0;
    // An icon's name, not an image; the view turns it into a sprite.
    virtual Brask::Reactive::IReactiveProperty<std::string>& ItemIcon() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& ItemsCountText() = 0;
    // The share of the craft already done: 0.75 with 25 of 100 seconds left.
    virtual Brask::Reactive::IReactiveProperty<float>& UpgradeProgress() = 0;
    virtual void HandleSkipTimeClick() = 0;
    virtual void HandleShowWorkshopButtonClick() = 0;
};

}  // namespace Tundralis
