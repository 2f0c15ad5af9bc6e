/*
 * Keeps the bike component in the scene registry from Awake to OnDestroy, so that other code can
 * look it up by type without an id, and hands meshes to the referenced renderer. When that
 * reference resolves to nothing, SetBikeMesh drops the mesh and remembers nothing for later.
 */
#include "player/snowbike/SnowbikeHandler.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void SnowbikeHandler::ReadFields(Engine::FieldReader& fields) {
    Component::ReadFields(fields);
    fields.Reference("_meshRenderer", _meshRenderer);
}

void SnowbikeHandler::Awake() { SceneObjectsRegistry::IncludeIdLessObject(this); }

void SnowbikeHandler::OnDestroy() { SceneObjectsRegistry::ExcludeIdLessObject(this); }

void SnowbikeHandler::SetBikeMesh(std::shared_ptr<const Engine::Mesh> mesh) {
    if (Engine::SkinnedMeshRenderer* renderer = _meshRenderer.Get()) renderer->SetSharedMesh(std::move(mesh));
}

}  // namespace Tundralis::Gameplay
