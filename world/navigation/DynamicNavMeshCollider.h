#pragma once

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"

namespace Tundralis::Gameplay {

// A collider whose object comes and goes (a gate, a barrier): when it is
// enabled or disabled it asks the navigation service to rebuild the graph
// inside the box around its colliders, bypassing the navigation model.
class DynamicNavMeshCollider : public Engine::Component {
public:
    ENGINE_CLASS(DynamicNavMeshCollider, Engine::Component)
    const Engine::Bounds& LastBounds() const { return _lastBounds; }

protected:
    void OnEnable() override { UpdateGraph(); }
    void OnDisable() override { UpdateGraph(); }

private:
    void UpdateGraph();
    Engine::Bounds _lastBounds;
};

}  // namespace Tundralis::Gameplay
