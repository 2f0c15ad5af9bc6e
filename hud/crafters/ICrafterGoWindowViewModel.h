#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ICrafterGoWindowItemsCompactViewModel;
class ICrafterGoWindowItemsViewModel;

// A converter crafter's world window: the full-size rows while the player
// stands there, else the strip of the items in work.
class ICrafterGoWindowViewModel : public Brask::IDisposable {
public:
    template <typename T>
    using Property = Brask::Reactive::IReactiveProperty<T>;

    virtual Property<bool>* IsFullSizeViewVisible() = 0;
    virtual Property<bool>* IsCompactViewVisible() = 0;
    virtual const std::string& HeaderBackground() const = 0;
    virtual const std::string& Title() const = 0;
    // Empty while its view is not in use.
    virtual Property<std::shared_ptr<ICrafterGoWindowItemsViewModel>>* ItemsViewModel() = 0;
    virtual Property<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>>* ItemsCompactViewModel() = 0;
};

}  // namespace Tundralis::UI
