#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Engine {
class RectTransform;
}

namespace Tundralis::UI {

class ICrafterWindowItemViewModel;

// The full-size content of a crafter's world window: a row per available
// workshop and the button that grants the crafter's input resource for an advert.
class ICrafterGoWindowItemsViewModel : public Brask::IDisposable {
public:
    using Rows = std::vector<std::shared_ptr<ICrafterWindowItemViewModel>>;

    virtual const Rows& ItemsViewModels() const = 0;
    virtual bool IsGetButtonVisible() const = 0;
    virtual const std::string& ResourceForAdIcon() const = 0;
    virtual const std::string& ResourceForAdAmountText() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsGetButtonLoading() = 0;
    // The advert item's icon, where the granted icons take off (null: none fly).
    virtual void HandleGetResourceButtonClick(Engine::RectTransform* itemsFlightOrigin) = 0;
};

}  // namespace Tundralis::UI
