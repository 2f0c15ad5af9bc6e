#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "combat/population/BakedPathPerId.h"
#include "combat/population/EnemyAreaBehaviorBase.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay::Enemies::Areas {

class HordeDestinationZone;

// A horde area: its enemies march to the destination zone instead of
// wandering, on a baked rail path while off screen (one path for the area, or
// one per spawn point when the zone is a Point zone).
class EnemyHordeAreaBehavior : public EnemyAreaBehaviorBase {
public:
    ENGINE_CLASS(EnemyHordeAreaBehavior, EnemyAreaBehaviorBase)

    void ReadFields(Engine::FieldReader& fields) override;
    void Setup(HordeDestinationZone* zone, bool ignoreOffScreenOptimization, std::vector<glm::vec3> singlePath,
               std::vector<BakedPathPerId> pathsPerPoint = {}, bool makeSpawnpointsInactiveAtStartup = false);

    void Initialize(IModelsHolder& models) override;
    void Dispose() override;
    // A wandering enemy with a seated-idle behaviour that is not seated.
    bool CanRegisterEnemyInArea(Enemy& enemy) override;
    void PrepareAreaBehavior(Enemy& enemy) override;
    void OnEntityReleased(Enemy& enemy) override;

    HordeDestinationZone* HordeDestination() const { return _hordeDestinationZone.Get(); }
    bool IgnoreOffScreenOptimization() const { return _ignoreOffScreenOptimization; }
    bool MakeSpawnpointsInactiveAtStartup() const { return _makeSpawnpointsInactiveAtStartup; }
    const std::vector<glm::vec3>& SinglePath() const { return _singlePath; }
    const std::vector<BakedPathPerId>& PathsPerPoint() const { return _pathsPerPoint; }
    bool IsMultiplePaths() const;
    // Editor baking only.
    float PointSpacing() const { return _pointSpacing; }

private:
    Engine::Ref<HordeDestinationZone> _hordeDestinationZone;
    bool _ignoreOffScreenOptimization = false;
    bool _makeSpawnpointsInactiveAtStartup = false;
    float _pointSpacing = 1.0f;
    std::vector<glm::vec3> _singlePath;
    std::vector<BakedPathPerId> _pathsPerPoint;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
