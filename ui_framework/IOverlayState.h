#pragma once

namespace Tundralis {

// Whether windows cover the game; UIModel implements it.
class IOverlayState {
public:
    virtual ~IOverlayState() = default;

    // True when the window stack holds anything above its root window.
    virtual bool IsAnyOverlayOpened() const = 0;
};

}  // namespace Tundralis
