#pragma once

#include <glm/vec3.hpp>

#include "combat/range/DailyChallengeDummyBehaviour.h"

namespace Tundralis::Gameplay {

// Moves its dummy back and forth along its row at the dummy's height, a
// fraction of the track per second of game time.
class DailyChallengeDummyDynamicMoveBehaviour : public DailyChallengeDummyBehaviour {
public:
    ENGINE_CLASS(DailyChallengeDummyDynamicMoveBehaviour, DailyChallengeDummyBehaviour)

    void ReadFields(Engine::FieldReader& fields) override;
    void Init(float speed, const glm::vec3& pointA, const glm::vec3& pointB);

    float T() const { return _t; }
    bool IsMovingForward() const { return _forward; }
    float Speed() const { return _speed; }

    void OnBeforeActivate() override;

protected:
    void Update() override;

private:
    glm::vec3 _pointA{0.0f};
    glm::vec3 _pointB{0.0f};
    float _speed = 0.5f;
    float _t = 0.0f;
    bool _forward = true;
};

}  // namespace Tundralis::Gameplay
