#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// One item in work on a crafter's strip: its icon and count, running or done, the progress.
class ICrafterGoWindowItemCompactViewModel : public Brask::IDisposable {
public:
    virtual const std::string& Icon() const = 0;
    virtual const std::string& CountText() const = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsInProgressStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>* IsCompleteStateVisible() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>* Progress() = 0;
    // Off screen the item stops updating; it catches up on the next seconds tick once visible.
    virtual void HandleVisibilityChanged(bool visible) = 0;
};

}  // namespace Tundralis::UI
