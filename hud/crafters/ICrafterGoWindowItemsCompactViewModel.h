#pragma once

#include <memory>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ICrafterGoWindowItemCompactViewModel;

// A crafter's strip of the items in work, one per workshop with a craft record, in the crafter's order.
class ICrafterGoWindowItemsCompactViewModel : public Brask::IDisposable {
public:
    using Items = std::vector<std::shared_ptr<ICrafterGoWindowItemCompactViewModel>>;
    virtual Brask::Reactive::IReactiveProperty<Items>* ItemsViewModels() = 0;
};

}  // namespace Tundralis::UI
