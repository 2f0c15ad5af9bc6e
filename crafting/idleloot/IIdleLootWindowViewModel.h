/*
 * Declares the idle-loot window's contract: group entries, a price text and a reactive flag for
 * the multiply button, with taps sent back through two handlers.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IIdleLootWindowItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// The idle-loot window as its view binds it.
class IIdleLootWindowViewModel : public Brask::IDisposable {
public:
    using Entries = std::vector<std::shared_ptr<IIdleLootWindowItemViewModel>>;

    virtual const std::string& MultiplierPriceText() const = 0;
    // Carries no change signal; updates arrive through each entry's own reactive properties.
    virtual const Entries& ItemsViewModels() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsMultiplyButtonVisible() = 0;
    virtual void HandleBackButtonClick() = 0;
    virtual void HandleMultiplyButtonClick() = 0;
};

}  // namespace Tundralis
