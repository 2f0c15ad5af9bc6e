#pragma once

#include <vector>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay {

class DestructibleManyMeshController;

// Flattens the snow tiles within sqrt(sqrRadius) of its object.
class MeshDestroyer : public Engine::Component {
public:
    ENGINE_CLASS(MeshDestroyer, Engine::Component)
    float sqrRadius = 1.0f;
    void ReadFields(Engine::FieldReader& fields) override;
};

// Registers its destroyers with a snow controller on creation and removes
// them on destruction.
class MeshDestroyerRegistrationHandler : public Engine::Component {
public:
    ENGINE_CLASS(MeshDestroyerRegistrationHandler, Engine::Component)
    Engine::Ref<DestructibleManyMeshController> destructibleMesh;
    std::vector<Engine::Ref<MeshDestroyer>> destroyers;
    // `destructibleMesh` and `destroyers` (object paths).
    void ReadFields(Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool _registered = false;
};

}  // namespace Tundralis::Gameplay
