/*
 * Gives a scene trigger its registry entry and its once-only entered state: Awake registers it
 * under its GUID, Init applies a starting state once, and OnEntered records the first entry, marks
 * it dirty and raises the event.
 */
#include "world/scene/SingleEnterTrigger.h"

#include "framework/Guid.h"
#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay {

void SingleEnterTrigger::ReadFields(Engine::FieldReader& fields) {
    GuidOwner::ReadFields(fields);
    _useFakeGuid = fields.Bool("_useFakeGuid");
}

void SingleEnterTrigger::Awake() {
    if (_useFakeGuid) _fakeGuid = Brask::Guid::NewGuid().ToString();
    // Kept apart so that OnDestroy removes the same key even if SetGuid has changed the GUID
    // since.
    _registeredGuid = Guid();
    SceneObjectsRegistry::IncludeGuidOwner(_registeredGuid, this);
    _registered = true;
}

void SingleEnterTrigger::OnDestroy() {
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<SingleEnterTrigger>(_registeredGuid);
}

void SingleEnterTrigger::Init(bool state) {
    if (_isInitialized) return;
    _isInitialized = true;
    _entered = state;
    OnInitialized.Raise();
}

void SingleEnterTrigger::OnEntered() {
    if (_entered) return;
    _entered = true;
    _dirty = true;
    OnEnter.Raise();
}

}  // namespace Tundralis::Gameplay
