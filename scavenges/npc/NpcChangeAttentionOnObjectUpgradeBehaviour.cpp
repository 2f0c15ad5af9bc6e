/*
 * Waits for an upgradable object to reach its top level and then writes the animator bool once.
 * Init either subscribes to the object's upgrades or writes at once, and OnUpgraded ends the
 * subscription after the write.
 */
#include "scavenges/npc/NpcChangeAttentionOnObjectUpgradeBehaviour.h"

#include "sdk/notifications/IUpgradableObject.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "world/IUpgradableObjectLevel.h"

namespace Tundralis::Gameplay {

namespace {

IUpgradableObjectLevel* FindObject(UpgradableObjectId id) {
    return dynamic_cast<IUpgradableObjectLevel*>(SceneObjectsRegistry::Get<IUpgradableObject>(static_cast<int>(id), true));
}

}  // namespace

void NpcChangeAttentionOnObjectUpgradeBehaviour::Init(UpgradableObjectId objectId) {
    IUpgradableObjectLevel* object = FindObject(objectId);
    // An object at level 2 of 5 is waited for; one at 5 of 5, or one not found, goes straight to
    // the write below.
    if (object != nullptr && object->Level() != object->MaxLevel()) {
        _upgraded = Engine::Subscription(object->UpgradedEvent(), [this](int) { OnUpgraded(); });
        return;
    }
    SetIsAttending(true);
}

void NpcChangeAttentionOnObjectUpgradeBehaviour::OnUpgraded() {
    IUpgradableObjectLevel* object = FindObject(ObjectId());
    // The level is read afresh from the object, not taken from the event: at 4 of 5 the
    // subscription stays for the next upgrade.
    if (object == nullptr || object->Level() < object->MaxLevel()) return;
    SetIsAttending(true);
    _upgraded = Engine::Subscription();
}

void NpcChangeAttentionOnObjectUpgradeBehaviour::SetIsAttending(bool value) {
    if (BaseNPC* npc = Npc()) npc->SetAnimatorBool(AnimatorIsAttendingHash(), ShouldEnable() ? value : !value);
}

void NpcChangeAttentionOnObjectUpgradeBehaviour::Dispose() {
    BaseNPCBehavior::Dispose();
    _upgraded = Engine::Subscription();
}

}  // namespace Tundralis::Gameplay
