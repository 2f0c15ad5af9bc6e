#pragma once

namespace Tundralis::UI {

class IOffScreenTargetIndicators;

// Marks the HUD's gameplay window among the views the UI shows.
class IGameplayWindow {
public:
    virtual ~IGameplayWindow() = default;
    // The window view model's indicator layer; null while it has none.
    virtual IOffScreenTargetIndicators* OffScreenTargetIndicators() { return nullptr; }
};

}  // namespace Tundralis::UI
