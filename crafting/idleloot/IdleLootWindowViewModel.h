#pragma once

#include <memory>
#include <string>
#include <vector>

#include "crafting/idleloot/IdleLootUiContext.h"
#include "crafting/idleloot/IdleLootWindowItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/ReactiveProperty.h"
#include "platform/core/Event.h"

namespace Tundralis {

// The idle-loot window: one entry per unlocked group (the model's order
// reversed), the double-idle-loot offer and the back buttons.
class IdleLootWindowViewModel final : public Brask::IDisposable {
public:
    explicit IdleLootWindowViewModel(const IdleLootUiContext& context);
    ~IdleLootWindowViewModel() override;

    const std::string& MultiplierPriceText() const { return _multiplierPriceText; }
    const std::vector<std::shared_ptr<IdleLootWindowItemViewModel>>& ItemsViewModels() const { return _entries; }
    Brask::Reactive::IReactiveProperty<bool>& IsMultiplyButtonVisible() { return _isMultiplyButtonVisible; }
    void HandleBackButtonClick();
    void HandleMultiplyButtonClick();
    void Dispose() override;

private:
    IdleLootUiContext _context;
    std::string _multiplierPriceText;
    std::vector<std::shared_ptr<IdleLootWindowItemViewModel>> _entries;
    Brask::Reactive::ReactiveProperty<bool> _isMultiplyButtonVisible;
    Engine::Subscription _purchase;
};

}  // namespace Tundralis
