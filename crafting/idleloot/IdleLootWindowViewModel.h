/*
 * Declares the view model of the whole window. It builds its entries once from the groups the
 * model has at construction, shares them with the view, and tracks whether the multiplier offer
 * should still be shown. Disposing it disposes the entries too.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IdleLootUiContext.h"
#include "crafting/idleloot/IIdleLootWindowViewModel.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The idle-loot window: one entry per unlocked group (the model's order
// reversed), the double-idle-loot offer and the back buttons.
class IdleLootWindowViewModel final : public IIdleLootWindowViewModel {
public:
    explicit IdleLootWindowViewModel(const IdleLootUiContext& context);
    ~IdleLootWindowViewModel() override;

    const std::string& MultiplierPriceText() const override { return _multiplierPriceText; }
    // Returns a reference to the live list, which Dispose empties.
    const Entries& ItemsViewModels() const override { return _entries; }
    Brask::Reactive::IReactiveProperty<bool>& IsMultiplyButtonVisible() override { return _isMultiplyButtonVisible; }
    void HandleBackButtonClick() override;
    void HandleMultiplyButtonClick() override;
    void Dispose() override;

private:
    IdleLootUiContext _context;
    std::string _multiplierPriceText;
    Entries _entries;
    Brask::Reactive::ReactiveProperty<bool> _isMultiplyButtonVisible;
    // Active only while the multiplier is unbought; it captures this, so Dispose has to release
    // it.
    Engine::Subscription _purchase;
};

}  // namespace Tundralis
