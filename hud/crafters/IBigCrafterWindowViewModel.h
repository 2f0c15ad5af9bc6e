#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class IBigCrafterCraftingSlotViewModel;
class IBigCrafterWindowItemViewModel;

// A big crafter's screen window: its title and picture, a row per listed
// product (fixed while it is open), its queue's slots (a new list after every
// change of the queue) and the back tap.
class IBigCrafterWindowViewModel : public Brask::IDisposable {
public:
    using Items = std::vector<std::shared_ptr<IBigCrafterWindowItemViewModel>>;
    using Slots = std::vector<std::shared_ptr<IBigCrafterCraftingSlotViewModel>>;

    virtual const std::string& TitleText() const = 0;
    virtual const std::string& Picture() const = 0;
    virtual const Items& ItemsViewModels() const = 0;
    virtual Brask::Reactive::IReactiveProperty<Slots>* SlotsViewModels() = 0;
    virtual void HandleBackButtonClick() = 0;
};

}  // namespace Tundralis::UI
