#pragma once

#include <memory>
#include <string>

#include "crafting/idleloot/IIdleLootItemViewModel.h"
#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveListProperty.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis {

// An entry row of passive income whose cells change while it is shown: its
// title and its item cells (the huntress's loot hunt).
class IIdleLootWindowItemViewModelBase : public Brask::IDisposable {
public:
    ~IIdleLootWindowItemViewModelBase() override = default;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TitleText() = 0;
    virtual Brask::Reactive::IReactiveListProperty<std::shared_ptr<IIdleLootItemViewModel>>& ItemViewModels() = 0;
};

}  // namespace Tundralis
