/*
 * Lets scene events move a companion to a fixed point. Awake puts the component in the scene
 * registry, where the spawn model collects it and later passes in the companion through
 * SetCompanion; until then Teleport does nothing.
 */
#include "companion/spawn/CompanionTeleporter.h"

#include "companion/Companion.h"
#include "companion/config/CompanionIdField.h"
#include "platform/core/FieldReader.h"
#include "platform/core/Transform.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Companion {

void CompanionTeleporter::ReadFields(Engine::FieldReader& fields) {
    _companionId = ReadCompanionId(fields, "_companionId");
    fields.Reference("_teleportPoint", _teleportPoint);
    // The current value is the fallback, so the member's default holds when the field is absent.
    _oneTime = fields.Bool("_oneTime", _oneTime);
}

void CompanionTeleporter::Set(FriendshipableObjectId companionId, Engine::Transform* teleportPoint, bool oneTime) {
    _companionId = companionId;
    // The _teleported mark is left as it is: a teleporter already used stays used after Set.
    _teleportPoint = teleportPoint;
    _oneTime = oneTime;
}

void CompanionTeleporter::Awake() { SceneObjectsRegistry::IncludeIdLessObject<CompanionTeleporter>(this); }

void CompanionTeleporter::OnDestroy() {
    SceneObjectsRegistry::ExcludeIdLessObject<CompanionTeleporter>(this);
    _companion = nullptr;
}

void CompanionTeleporter::SetCompanion(Companion* companion) { _companion = companion; }

void CompanionTeleporter::Teleport() {
    Companion* companion = _companion.Get();
    // This return comes before the mark is set, so a call made before the companion has spawned
    // does not use up a one-time teleporter.
    if (companion == nullptr || (_oneTime && _teleported)) return;
    _teleported = true;
    const Engine::Transform* point = _teleportPoint.Get();
    // Without a teleport point the companion goes to the teleporter's own position.
    companion->Teleport(point != nullptr ? point->GetPosition() : GetTransform()->GetPosition()).Forget();
}

}  // namespace Tundralis::Gameplay::Companion
