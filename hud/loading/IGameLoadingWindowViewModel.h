#pragma once

#include <string>

#include "framework/IDisposable.h"
#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// What the start-up screen shows and does.
class IGameLoadingWindowViewModel : public Brask::IDisposable {
public:
    ~IGameLoadingWindowViewModel() override = default;

    // The application version; empty until the publishing SDK has started.
    virtual const std::string& GameVersion() const = 0;
    // 0 to 1.
    virtual Brask::Reactive::IReactiveProperty<float>* CurrentProgress() = 0;
    virtual void HandleSupportButtonClick() = 0;
};

}  // namespace Tundralis::UI
