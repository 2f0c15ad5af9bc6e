#pragma once

namespace Tundralis::Gameplay {

// The dog as the world's climate services reach it; the companion feature implements it.
class ICompanion {
public:
    virtual ~ICompanion() = default;
    // The teleport range of its configuration: the nearest and farthest distance from the player.
    virtual float MinTeleportDistance() const = 0;
    virtual float TeleportRadius() const = 0;
};

}  // namespace Tundralis::Gameplay
