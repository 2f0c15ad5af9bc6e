#pragma once

namespace Tundralis::Gameplay {

// The cargo box on the expedition sled, as the vehicle drives it; the
// scavenges' Cargo implements it.
class ICargo {
public:
    virtual ~ICargo() = default;
    // Heat objects and snow-clearing radius on (tweened up) or off.
    virtual void UpdateHeatStatus(bool activate) = 0;
    virtual void AppearInstant() = 0;
    // Hides it with a short animation.
    virtual void HideCargo() = 0;
};

}  // namespace Tundralis::Gameplay
