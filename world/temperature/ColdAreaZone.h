#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "player/INavmeshUpdater.h"

namespace Engine {
class Collider;
class GameObject;
class SphereCollider;
}  // namespace Engine

namespace Tundralis::Gameplay {

// A circular area of the map the dog does not follow the player into. It
// waits inactive until its map chunk activates and initialises it.
class ColdAreaZone : public Engine::Component, public INavmeshUpdater {
public:
    ENGINE_CLASS(ColdAreaZone, Component)

    const std::string& Id() const { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    void SetMainCollider(Engine::SphereCollider* collider);
    void SetInitLists(std::vector<Engine::Ref<Engine::GameObject>> objectsToDisable,
                      std::vector<Engine::Ref<Engine::Collider>> navmeshColliders) {
        _objectsToDisableOnZoneInit = std::move(objectsToDisable);
        _navmeshAffectingColliders = std::move(navmeshColliders);
    }

    void Init();
    Engine::Event<const Engine::Bounds&, Engine::Object*>& OnUpdateNavmesh() override { return _onUpdateNavmesh; }
    void UpdateNavmesh() override;
    bool RequiresNavmeshUpdateAfterGraphLoad() const override;

    // Horizontal tests around the sphere's world centre: the inside test
    // scales the radius by the largest axis, the projection by the larger
    // horizontal one.
    bool IsPointInsideZone(const glm::vec3& worldPoint, float radiusPadding) const;
    glm::vec3 GetClosestPointOutsideZone(const glm::vec3& worldPoint, float padding) const;

    // `_id`, `_objectsToDisableOnZoneInit`, `_mainCollider`, `_navmeshAffectingColliders`.
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::string _id;
    std::vector<Engine::Ref<Engine::GameObject>> _objectsToDisableOnZoneInit;
    Engine::Ref<Engine::SphereCollider> _mainCollider;
    std::vector<Engine::Ref<Engine::Collider>> _navmeshAffectingColliders;
    Engine::Event<const Engine::Bounds&, Engine::Object*> _onUpdateNavmesh;
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
