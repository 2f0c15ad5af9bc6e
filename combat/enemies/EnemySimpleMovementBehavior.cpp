/*
 * Moves an enemy along a stored polyline by setting its transform directly, frame by frame.
 * Setting the path builds tables of segment and running lengths, which both the nearest-point
 * search and the distance-to-point lookup read, so the path has to come first. Starting the
 * movement projects the body onto the path, takes the further of that and the stored progress, and
 * launches a coroutine. Stopping cancels the coroutine but keeps the progress, while disposing
 * clears the path and the progress as well.
 */
#include "combat/enemies/EnemySimpleMovementBehavior.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "combat/enemies/Enemy.h"
#include "platform/async/NextFrame.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Tundralis::Gameplay::Enemies {

namespace {

// The engine's approximate float equality.
bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.001 near 1000, and has a floor of roughly
    // 0.00000095 so that comparisons with zero still work.
    return std::fabs(b - a) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
}

}  // namespace

EnemySimpleMovementBehavior::EnemySimpleMovementBehavior() = default;
EnemySimpleMovementBehavior::~EnemySimpleMovementBehavior() = default;

void EnemySimpleMovementBehavior::SetHordePathData(std::vector<glm::vec3> points) {
    _precomputedPathPoints = std::move(points);
    PrecomputePath();
}

void EnemySimpleMovementBehavior::PrecomputePath() {
    _segLens.clear();
    _cumLens.clear();
    _totalLength = 0.0f;
    // With fewer than two points the tables stay empty and the length 0, which the other methods
    // treat as having no path.
    if (_precomputedPathPoints.size() < 2) return;
    // The leading zero makes this table one longer than `_segLens`. Segments of 3 and 4 give 0, 3,
    // 7, so entry i is where segment i starts and entry i + 1 where it ends.
    _cumLens.push_back(0.0f);
    for (size_t i = 0; i + 1 < _precomputedPathPoints.size(); ++i) {
        const float length = glm::distance(_precomputedPathPoints[i + 1], _precomputedPathPoints[i]);
        _segLens.push_back(length);
        _totalLength += length;
        _cumLens.push_back(_totalLength);
    }
}

float EnemySimpleMovementBehavior::GetNearestDistanceAlongPath(const glm::vec3& p,
                                                                const std::vector<glm::vec3>& path) const {
    // The lengths used below belong to the stored path, so a path with a different number of
    // points is turned away.
    if (path.size() < 2 || _segLens.size() + 1 != path.size()) return 0.0f;
    float best = std::numeric_limits<float>::infinity();
    float distance = 0.0f;
    for (size_t i = 0; i + 1 < path.size(); ++i) {
        const glm::vec3 a = path[i], b = path[i + 1];
        const glm::vec3 ab = b - a;
        const float lengthSquared = glm::dot(ab, ab);
        // The fraction of the segment at which `p` projects, held to its ends. From (0,0,0) to
        // (4,0,0) with `p` at (3,2,0) it is 12 / 16 = 0.75, or 3 units along. Near-zero segments
        // use 0 to avoid the division.
        const float t = lengthSquared <= 0.000001f ? 0.0f : std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f);
        const glm::vec3 point = a + ab * t;
        const float away = glm::distance(point, p);
        // Strictly nearer replaces: the first of equal ones wins.
        if (away < best) {
            best = away;
            distance = _cumLens[i] + t * _segLens[i];
        }
    }
    return std::clamp(distance, 0.0f, _totalLength);
}

glm::vec3 EnemySimpleMovementBehavior::GetPointAtDistance(float d) const {
    if (_precomputedPathPoints.size() < 2 || _segLens.empty()) return _precomputedPathPoints.empty() ? glm::vec3(0.0f) : _precomputedPathPoints.front();
    d = std::clamp(d, 0.0f, _totalLength);
    size_t i = 0;
    // Finds the first segment that ends at or beyond `d`. With running lengths 0, 3, 7 and `d` = 5
    // that is segment 1, and the fraction below is (5 - 3) / 4 = 0.5.
    for (size_t s = 0; s < _segLens.size(); ++s)
        if (_cumLens[s + 1] >= d) {
            i = s;
            break;
        }
    const float t = _segLens[i] <= 0.00001f ? 0.0f : std::clamp((d - _cumLens[i]) / _segLens[i], 0.0f, 1.0f);
    return _precomputedPathPoints[i] + (_precomputedPathPoints[i + 1] - _precomputedPathPoints[i]) * t;
}

void EnemySimpleMovementBehavior::SetupPathMovement(const glm::vec3& enemyPosition) {
    // Taking the maximum keeps progress from going back: stored progress of 12 and a nearest
    // distance of 9 leave 12.
    _progressAlongThePath =
        std::max(_progressAlongThePath, GetNearestDistanceAlongPath(enemyPosition, _precomputedPathPoints));
}

void EnemySimpleMovementBehavior::EnableManualMovement() {
    const Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    _progressAlongThePath =
        std::max(_progressAlongThePath, GetNearestDistanceAlongPath(body->GetPosition(), _precomputedPathPoints));
    // The old routine has to be cancelled before a new one starts, or two would move the same
    // body.
    Stop();
    _movementCts = std::make_unique<Engine::CancellationTokenSource>();
    _movement = RailRoutine(_progressAlongThePath, _movementCts->Token());
    _movement.Start();
}

float EnemySimpleMovementBehavior::Speed() const {
    // Read again on every frame of the routine, so a changed setting takes effect mid-walk.
    // Without a config the speed is 0 and the body stays put until cancelled.
    const EnemySettings* config = Values().Config;
    return config != nullptr ? config->Get()._notAgitatedSpeed : 0.0f;
}

Engine::Task<void> EnemySimpleMovementBehavior::RailRoutine(float start, Engine::CancellationToken token) {
    float d = std::clamp(start, 0.0f, _totalLength);
    if (Approximately(_totalLength, 0.0f) || d >= _totalLength) co_return;
    Engine::Transform* body = Owner() != nullptr ? Owner()->GetTransform() : GetTransform();
    // The joining point is fixed for the whole approach, and `d` does not advance until the body
    // has reached it.
    const glm::vec3 target = GetPointAtDistance(d);
    while (!token.IsCancellationRequested()) {
        const float step = Speed() * Engine::Time::DeltaTime();
        const glm::vec3 position = body->GetPosition();
        const float away = glm::distance(position, target);
        // Snapping when the rest fits in one step prevents overshooting, and also keeps a zero
        // distance out of the division below. At speed 0.75 and 60 frames a second, a step is
        // 0.0125.
        if (away <= step) {
            body->SetPosition(target);
            break;
        }
        body->SetPosition(position + (target - position) / away * step);
        co_await Engine::NextFrame();
    }
    // Taken after the approach, so the time spent walking to the path is not counted as travel
    // along it.
    float last = Engine::Time::ScaledTime();
    while (!token.IsCancellationRequested() && d < _totalLength) {
        const float now = Engine::Time::ScaledTime();
        // The last step may carry `d` past the end; GetPointAtDistance clamps it, so the body
        // stops on the final point.
        d += Speed() * std::max(now - last, 0.0f);
        last = now;
        _progressAlongThePath = d;
        body->SetPosition(GetPointAtDistance(d));
        co_await Engine::NextFrame();
    }
    // Ended by itself: the source is let go of with the routine.
    if (!token.IsCancellationRequested()) _movementCts.reset();
}

void EnemySimpleMovementBehavior::Stop() {
    // Cancelling before letting go of the source matters: the routine checks its token before
    // resetting `_movementCts`, so a cancelled one leaves a newer source alone.
    if (_movementCts) _movementCts->Cancel();
    _movementCts.reset();
    _movement = Engine::Task<void>();
}

void EnemySimpleMovementBehavior::Dispose() {
    EnemyComponent::Dispose();
    Stop();
    _precomputedPathPoints.clear();
    // Stop keeps the progress for a later resume, so it has to be zeroed here for the next path to
    // start from its beginning.
    _progressAlongThePath = 0.0f;
    _totalLength = 0.0f;
    _segLens.clear();
    _cumLens.clear();
}

void EnemySimpleMovementBehavior::OnDestroy() { Stop(); }

}  // namespace Tundralis::Gameplay::Enemies
