#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "combat/spawn/EnemyWanderZone.h"
#include "crafting/ICameraFocusable.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis {
class IModelsHolder;
}

namespace Tundralis::Gameplay::Enemies::Areas {

class EnemyArea;

// Where a horde area's enemies march: a random walkable point of a box or a
// circle around the zone, or one of its authored points.
class HordeDestinationZone : public Engine::Component, public ICameraFocusable {
public:
    ENGINE_CLASS(HordeDestinationZone, Component)
    using Type = EnemyWanderZone::Type;

    void ReadFields(Engine::FieldReader& fields) override;
    void Setup(Type type, float radius, glm::vec3 size, std::vector<glm::vec3> localPoints = {});

    virtual void Init(IModelsHolder& models, EnemyArea& source);
    // Undoes Init; nothing when not initialised.
    virtual void Dispose();

    // A Point zone: one of its points, none (logged) when it has none. Else a
    // random point snapped onto the walkable mesh (unsnapped, logged, without
    // a path-finding service; the mesh point nearest to the zone after 1000 misses).
    std::optional<glm::vec3> GetRandomPointInsideZone();
    bool IsZoneType(Type type) const { return _zoneType == type; }
    Type ZoneType() const { return _zoneType; }
    // The authored points in world space.
    std::vector<glm::vec3> WorldPoints() const;
    size_t PointsCount() const { return _localPoints.size(); }
    Engine::Transform* FocusPoint() const override;

protected:
    IModelsHolder* Models() const { return _models; }
    EnemyArea* Source() const { return _source.Get(); }

private:
    IModelsHolder* _models = nullptr;
    Engine::Ref<EnemyArea> _source;
    Type _zoneType = Type::Box;
    float _radius = 0.0f;
    glm::vec3 _size{0.0f};
    std::vector<glm::vec3> _localPoints;
    Engine::Ref<Engine::Transform> _focusPoint;
};

}  // namespace Tundralis::Gameplay::Enemies::Areas
