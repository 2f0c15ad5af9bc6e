/*
 * Loads the authored radius and references, then passes a handler's whole destroyer list to its
 * controller in Awake and withdraws the same list in OnDestroy.
 */
#include "world/snow/MeshDestroyer.h"

#include "platform/core/FieldReader.h"
#include "world/snow/DestructibleManyMeshController.h"

namespace Tundralis::Gameplay {

void MeshDestroyer::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    sqrRadius = fields.Float("sqrRadius", sqrRadius);
}

void MeshDestroyerRegistrationHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("destructibleMesh", destructibleMesh);
    fields.References("destroyers", destroyers);
}

void MeshDestroyerRegistrationHandler::Awake() {
    if (!destructibleMesh) return;
    for (const auto& destroyer : destroyers) destructibleMesh->RegisterDestroyer(destroyer.Get());
    _registered = true;
}

void MeshDestroyerRegistrationHandler::OnDestroy() {
    // The flag keeps a handler that found no controller in Awake from withdrawing destroyers it
    // never registered, even if the reference resolves by now.
    if (!_registered || !destructibleMesh) return;
    for (const auto& destroyer : destroyers) destructibleMesh->DeregisterDestroyer(destroyer.Get());
}

}  // namespace Tundralis::Gameplay
