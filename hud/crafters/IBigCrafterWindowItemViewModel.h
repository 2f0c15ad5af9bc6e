#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ICraftItemViewModel;

// One product of a big crafter: the batch cell, the required-item cells,
// whether the story has unlocked it, whether it can be queued now, and the
// start tap.
class IBigCrafterWindowItemViewModel : public Brask::IDisposable {
public:
    using Cells = std::vector<std::shared_ptr<ICraftItemViewModel>>;

    virtual bool IsLocked() const = 0;
    // Empty for a workshop without a big-crafter recipe.
    virtual std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const = 0;
    virtual const Cells& RequiredItemsViewModels() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsStartButtonActive() = 0;
    virtual void HandleStartButtonClick() = 0;
};

}  // namespace Tundralis::UI
