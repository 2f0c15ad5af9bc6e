#pragma once

#include <glm/glm.hpp>

namespace Tundralis::Gameplay {

// What the avatar's movement reads of the automatic gathering
// (CharacterGatheringModel implements it).
class ICharacterGathering {
public:
    virtual ~ICharacterGathering() = default;
    virtual void InterruptGathering() = 0;
    // A main target, a tool in use, and the tool's level reaches the target's.
    virtual bool HasReachableMainTarget() const = 0;
    // The tool in use is the flamethrower.
    virtual bool IsFlamethrowerInUse() const = 0;
    virtual glm::vec3 MainTargetObjectPosition() const = 0;
    virtual glm::vec3 MainTargetHitPosition() const = 0;
};

}  // namespace Tundralis::Gameplay
