#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"
#include "hud/traders/TraderWindowItemState.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

class ICraftItemViewModel;
class IResourcesFlightDestination;

// One trade of a trader window: the product cell, the required-item cells,
// whether the trade is locked, the craft's state, progress and time left, and
// the row's taps. A locked row has no state, progress or time.
class ITraderWindowItemViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;
    using Cells = std::vector<std::shared_ptr<ICraftItemViewModel>>;

    virtual std::shared_ptr<ICraftItemViewModel> ResultingItemViewModel() const = 0;
    virtual const Cells& RequiredItemsViewModels() const = 0;
    virtual bool IsLocked() const = 0;
    virtual Property<TraderWindowItemState>* CurrentState() = 0;
    virtual Property<float>* Progress() = 0;
    virtual Property<std::string>* TimeLeft() = 0;
    virtual void HandleStartButtonClick() = 0;
    virtual void HandleSkipButtonClick() = 0;
    // The claimed product's icon (null: none given); the destination may be null.
    virtual void HandleClaimButtonClick(Engine::RectTransform* claimedItemIcon,
                                        IResourcesFlightDestination* resourcesFlightDestination) = 0;
};

}  // namespace Tundralis::UI
