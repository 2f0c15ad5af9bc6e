#pragma once

namespace Tundralis::UI {

// Marks the HUD's gameplay window among the views the UI shows.
class IGameplayWindow {
public:
    virtual ~IGameplayWindow() = default;
};

}  // namespace Tundralis::UI
