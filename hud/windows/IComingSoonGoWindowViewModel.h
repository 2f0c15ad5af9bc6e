#pragma once

#include <memory>

#include "framework/IDisposable.h"

namespace Tundralis::UI {

class IGameAdButtonViewModel;

// The coming-soon sign over the end of the playable world.
class IComingSoonGoWindowViewModel : public Brask::IDisposable {
public:
    ~IComingSoonGoWindowViewModel() override = default;
    // The promoted game's button; null when none is offered.
    virtual std::shared_ptr<IGameAdButtonViewModel> GameAdButtonViewModel() const = 0;
    virtual bool IsGameAdsVisible() const = 0;
    virtual void HandleSupportButtonClick() = 0;
    void Dispose() override {}
};

}  // namespace Tundralis::UI
