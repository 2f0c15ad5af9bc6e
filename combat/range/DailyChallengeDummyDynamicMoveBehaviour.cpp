/*
 * Moves the dummy between two points by a fraction that grows from 0 to 1 and then starts over in
 * the other direction. Activation works out fraction and direction from where the dummy stands, so
 * on the track it starts without a jump.
 */
#include "combat/range/DailyChallengeDummyDynamicMoveBehaviour.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "combat/range/DailyChallengeDummy.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay {

void DailyChallengeDummyDynamicMoveBehaviour::ReadFields(Engine::FieldReader& fields) {
    DailyChallengeDummyBehaviour::ReadFields(fields);
    _speed = fields.Float("_speed", 0.5f);
}

void DailyChallengeDummyDynamicMoveBehaviour::Init(float speed, const glm::vec3& pointA, const glm::vec3& pointB) {
    _speed = speed;
    _pointA = pointA;
    _pointB = pointB;
}

void DailyChallengeDummyDynamicMoveBehaviour::OnBeforeActivate() {
    DailyChallengeDummy* dummy = Dummy();
    if (dummy == nullptr) return;
    const glm::vec3 position = dummy->GetTransform()->GetPosition();
    const glm::vec3 a(_pointA.x, position.y, _pointA.z);
    const glm::vec3 b(_pointB.x, position.y, _pointB.z);
    const glm::vec3 track = b - a;
    const float lengthSquared = glm::dot(track, track);
    // Too short to divide by; the previous fraction and direction stay.
    if (lengthSquared < 1e-4f) return;
    _forward = glm::distance(position, a) <= glm::distance(position, b);
    // On a track from x = 0 to 10, a dummy at 7 is nearer b and so heads for a: p is 0.7, _t is
    // 0.3, and Update places it at 10 - 3 = 7.
    const float p = std::clamp(glm::dot(position - a, track) / lengthSquared, 0.0f, 1.0f);
    _t = _forward ? p : 1.0f - p;
}

void DailyChallengeDummyDynamicMoveBehaviour::Update() {
    DailyChallengeDummy* dummy = Dummy();
    if (!IsActive() || dummy == nullptr) return;
    _t += Engine::Time::DeltaTime() * _speed;
    if (_t >= 1.0f) {
        _t = 0.0f;
        _forward = !_forward;
    }
    Engine::Transform& transform = *dummy->GetTransform();
    const float height = transform.GetPosition().y;
    const glm::vec3 a(_pointA.x, height, _pointA.z);
    const glm::vec3 b(_pointB.x, height, _pointB.z);
    transform.SetPosition(_forward ? a + (b - a) * _t : b + (a - b) * _t);
}

}  // namespace Tundralis::Gameplay
