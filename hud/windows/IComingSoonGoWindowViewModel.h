#pragma once

#include "framework/IDisposable.h"

namespace Tundralis::UI {

// The coming-soon sign over the end of the playable world.
class IComingSoonGoWindowViewModel : public Brask::IDisposable {
public:
    ~IComingSoonGoWindowViewModel() override = default;
    virtual bool IsGameAdsVisible() const = 0;
    virtual void HandleSupportButtonClick() = 0;
    void Dispose() override {}
};

}  // namespace Tundralis::UI
