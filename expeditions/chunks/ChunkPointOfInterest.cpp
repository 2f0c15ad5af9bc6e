/*
 * Tracks whether the player is inside a marked place and tells listeners about each new visit.
 * Awake registers the component under its id text and looks up the camera targets once, so the id
 * and object list have to be set by ReadFields or Setup before then. After that the trigger
 * callbacks drive the visited flag, and OnDestroy takes the registration back.
 */
#include "expeditions/chunks/ChunkPointOfInterest.h"

#include <utility>

#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/camera/PlayerColliders.h"

namespace Tundralis::Gameplay {

void ChunkPointOfInterest::ReadFields(Engine::FieldReader& fields) {
    _id = fields.Has("_id") ? SerializableGuid(fields.String("_id")) : SerializableGuid();
    // The text form is kept beside the GUID because registering and unregistering both use it as
    // the key; the two must change together.
    _idText = _id.Value.value_or(std::string());
    fields.References("_objectsToFocusOn", _objectsToFocusOn);
}

void ChunkPointOfInterest::Setup(SerializableGuid id, std::vector<Engine::GameObject*> objectsToFocusOn) {
    _id = std::move(id);
    _idText = _id.Value.value_or(std::string());
    _objectsToFocusOn.clear();
    for (Engine::GameObject* object : objectsToFocusOn) _objectsToFocusOn.emplace_back(object);
}

void ChunkPointOfInterest::Awake() {
    SceneObjectsRegistry::IncludeGuidOwner<ChunkPointOfInterest>(_idText, this);
    _registered = true;
    _focusableObjects.clear();
    _focusableObjects.reserve(_objectsToFocusOn.size());
    for (const Engine::Ref<Engine::GameObject>& entry : _objectsToFocusOn) {
        Engine::GameObject* object = entry.Get();
        // Null is pushed as well, so index i here still belongs to entry i of _objectsToFocusOn.
        _focusableObjects.push_back(object != nullptr ? object->GetComponent<ICameraFocusable>() : nullptr);
    }
}

void ChunkPointOfInterest::OnDestroy() {
    // Without a completed Awake there is nothing to take back, and a second call does nothing.
    if (!_registered) return;
    _registered = false;
    SceneObjectsRegistry::ExcludeGuidOwner<ChunkPointOfInterest>(_idText);
}

// This method has no guard of its own: with includeEvent each call raises the event again. Without
// it the flag is set silently, so the next entry raises nothing until the character has left.
void ChunkPointOfInterest::MarkVisited(bool includeEvent) {
    _wasVisited = true;
    if (includeEvent) OnVisited.Raise(_id);
}

void ChunkPointOfInterest::OnTriggerEnter(Engine::Collider& other) {
    // Enter, enter, exit, enter raises the event twice: the second enter finds the flag set, and
    // the exit clears it.
    if (!_wasVisited && PlayerColliders::IsCharacter(other)) MarkVisited(true);
}

void ChunkPointOfInterest::OnTriggerExit(Engine::Collider& other) {
    if (PlayerColliders::IsCharacter(other)) _wasVisited = false;
}

}  // namespace Tundralis::Gameplay
