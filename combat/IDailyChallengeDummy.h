#pragma once

#include <glm/vec3.hpp>

namespace Tundralis::Gameplay::Enemies {

// The sniper mini-game's daily-challenge dummy as its hit zones report to it
// (DailyChallengeDummy, a CombatDummy, implements it).
class IDailyChallengeDummy {
public:
    virtual ~IDailyChallengeDummy() = default;
    virtual void DamagablePartHit(bool isHeadshot, const glm::vec3& hitPosition) = 0;
};

}  // namespace Tundralis::Gameplay::Enemies
