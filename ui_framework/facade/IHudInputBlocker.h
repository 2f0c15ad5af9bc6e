#pragma once

namespace Tundralis::UI {

// What the UI facade needs of the HUD window: switching pointer input of its
// hideable elements off and on again.
class IHudInputBlocker {
public:
    virtual ~IHudInputBlocker() = default;
    // Each hideable element stops (true) or resumes (false) receiving pointer input.
    virtual void BlockInputOnGameplayWindowElements(bool block) = 0;
};

}  // namespace Tundralis::UI
