#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/enemies/EnemyComponent.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace Tundralis::Gameplay::Enemies {

// Rail movement along a precomputed horde path while the enemy is off
// screen: distances along the path, a routine that walks to the path and
// then along it at the not-agitated speed, and progress that never goes back.
class EnemySimpleMovementBehavior : public EnemyComponent {
public:
    ENGINE_CLASS(EnemySimpleMovementBehavior, EnemyComponent)
    EnemySimpleMovementBehavior();
    ~EnemySimpleMovementBehavior() override;

    void SetHordePathData(std::vector<glm::vec3> points);
    void PrecomputePath();
    // The distance along `path` of the point of it nearest to `p`, within [0, total length].
    float GetNearestDistanceAlongPath(const glm::vec3& p, const std::vector<glm::vec3>& path) const;
    glm::vec3 GetPointAtDistance(float d) const;
    void SetupPathMovement(const glm::vec3& enemyPosition);
    void EnableManualMovement();
    void DisableManualMovement() { Stop(); }
    void Stop();
    void Dispose() override;
    void OnDestroy() override;

    float Progress() const { return _progressAlongThePath; }
    float TotalLength() const { return _totalLength; }
    bool IsMoving() const { return _movementCts != nullptr; }

private:
    Engine::Task<void> RailRoutine(float start, Engine::CancellationToken token);
    float Speed() const;

    std::vector<glm::vec3> _precomputedPathPoints;
    float _progressAlongThePath = 0.0f;
    float _totalLength = 0.0f;
    std::vector<float> _segLens;
    std::vector<float> _cumLens;
    std::unique_ptr<Engine::CancellationTokenSource> _movementCts;
    Engine::Task<void> _movement;
};

}  // namespace Tundralis::Gameplay::Enemies
