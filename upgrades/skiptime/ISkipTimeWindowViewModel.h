#pragma once

#include <memory>
#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {
class IResourcesPanelViewModel;
}

namespace Tundralis {

class ISkipTimeViewModel;

// What the skip-time window binds: the offer, the timer's progress and time left.
class ISkipTimeWindowViewModel : public Brask::IDisposable {
public:
    ~ISkipTimeWindowViewModel() override = default;

    // Null when the timer was gone before the offer was built.
    virtual ISkipTimeViewModel* SkipTimeViewModel() = 0;
    virtual Brask::Reactive::IReactiveProperty<float>& Progress() = 0;
    virtual Brask::Reactive::IReactiveProperty<std::string>& TimeLeft() = 0;
    // The currency panel; null when the timer was gone before it was built.
    virtual std::shared_ptr<UI::IResourcesPanelViewModel> ResourcesPanelViewModel() = 0;
    virtual void HandleCloseButtonClick() = 0;
};

}  // namespace Tundralis
