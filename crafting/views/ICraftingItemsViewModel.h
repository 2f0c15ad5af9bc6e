#pragma once

#include <memory>
#include <vector>

#include "crafting/views/ICraftingItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The strip's cells; a new list each time the strip is rebuilt.
using CraftingItemViewModels = std::shared_ptr<std::vector<std::shared_ptr<ICraftingItemViewModel>>>;

// The HUD's crafting strip as its view binds it.
class ICraftingItemsViewModel : public Brask::IDisposable {
public:
    virtual Brask::Reactive::IReactiveProperty<bool>& IsVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsCogsIconVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsContentVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsBubbleVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<CraftingItemViewModels>& ItemsViewModels() = 0;
    virtual void HandleShowAllButtonClick() = 0;
    virtual void HandleJoystickInput() = 0;
};

}  // namespace Tundralis
