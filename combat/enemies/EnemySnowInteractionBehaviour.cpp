/*
 * Passes the snow destroyers an enemy references to the snow controller the caller supplies, and
 * takes the same list out again on request.
 */
#include "combat/enemies/EnemySnowInteractionBehaviour.h"

#include "platform/core/FieldReader.h"
#include "world/snow/DestructibleManyMeshController.h"
#include "world/snow/MeshDestroyer.h"

namespace Tundralis::Gameplay::Enemies {

void EnemySnowInteractionBehaviour::ReadFields(Engine::FieldReader& fields) {
    EnemyComponent::ReadFields(fields);
    fields.References("_snowDestroyers", _snowDestroyers);
}

void EnemySnowInteractionBehaviour::EnableSnowInteraction(DestructibleManyMeshController& snow) {
    // An entry that resolves to null is skipped, so the controller is given live destroyers only.
    for (const Engine::Ref<MeshDestroyer>& destroyer : _snowDestroyers)
        if (MeshDestroyer* d = destroyer.Get()) snow.RegisterDestroyer(d);
}

// The controller used for enabling is not remembered; the caller must pass that same one here.
void EnemySnowInteractionBehaviour::DisableSnowInteraction(DestructibleManyMeshController& snow) {
    for (const Engine::Ref<MeshDestroyer>& destroyer : _snowDestroyers)
        if (MeshDestroyer* d = destroyer.Get()) snow.DeregisterDestroyer(d);
}

}  // namespace Tundralis::Gameplay::Enemies
