#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

class ICrafterGoWindowItemsCompactViewModel;

// A trading or big crafter's compact world window: portrait, verb title and
// name over the interact button, or the strip of the items in work while the
// player is away.
class ICrafterCompactGoWindowViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Image() const = 0;
    virtual const std::string& TitleText() const = 0;
    virtual const std::string& NameText() const = 0;
    // Empty while the strip is not in use.
    virtual Brask::Reactive::IReactiveProperty<std::shared_ptr<ICrafterGoWindowItemsCompactViewModel>>* ItemsCompactViewModel() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsProgressVisible() = 0;
    virtual void HandleInteractButtonClick() = 0;
};

}  // namespace Tundralis::UI
