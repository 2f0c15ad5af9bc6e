#pragma once

#include <vector>

#include "platform/camera/Bounds.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/INavmeshUpdater.h"

namespace Engine {
class Collider;
}

namespace Tundralis::Gameplay {

// Reports the area of a list of colliders to the navigation: on disabling
// (when asked) and after a graph load. The cached area only grows, so a place
// a collider once covered stays in every later report.
// Fields: `_colliders` (paths), `_updateNavmeshOnDisable`.
class SimpleNavmeshUpdater : public Engine::Component, public INavmeshUpdater {
public:
    ENGINE_CLASS(SimpleNavmeshUpdater, Component)
    static inline const char* const MissingBoundsMessage = "[SimpleNavmeshUpdater] No valid navmesh bounds. Object=";

    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override;

    // Every collider of the object and its children, inactive ones included, once each.
    void GetColliders();
    void SetColliders(std::vector<Engine::Collider*> colliders);
    void SetUpdateNavmeshOnDisable(bool update) { _updateNavmeshOnDisable = update; }
    bool HasCachedBounds() const { return _hasCachedNavmeshBounds; }
    const Engine::Bounds& CachedBounds() const { return _cachedNavmeshBounds; }

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CacheBounds();

    std::vector<Engine::Ref<Engine::Collider>> _colliders;
    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
    Engine::Bounds _cachedNavmeshBounds;
    bool _updateNavmeshOnDisable = false;
    bool _hasCachedNavmeshBounds = false;
    bool _missingNavmeshBoundsLogged = false;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
