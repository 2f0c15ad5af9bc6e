#pragma once

#include <string>

namespace Tundralis {

// What the HUD's sniper mini-game preview drives of the sniper mode
// (SniperModeModel implements it): a position of the loaded scene by its id.
class ISniperModePreview {
public:
    virtual ~ISniperModePreview() = default;
    virtual bool HasSniperPosition(const std::string& positionId) const = 0;
    // Enters the mode there (nothing without a sniper rifle equipped).
    virtual void ActivateSniperModeAt(const std::string& positionId) = 0;
    // Hides the position's world-space prompt.
    virtual void HideSniperPositionGoWindow(const std::string& positionId) = 0;
};

}  // namespace Tundralis
