#pragma once

namespace Tundralis {

// What the rate-us window's two buttons do.
class IRateUsWindowViewModel {
public:
    virtual ~IRateUsWindowViewModel() = default;
    // Marks the game rated, opens the SDK's rate popup and hides the window.
    virtual void OnRateButtonClickHandler() = 0;
    // Hides the window; the game stays unrated.
    virtual void OnCloseButtonClickHandler() = 0;
};

}  // namespace Tundralis
