/*
 * Makes a companion wait idle and tells subclasses when it does. Apply starts the wait, Update
 * polls it, and Release ends it, with the two hooks called from Update and Release. The spawn
 * model is asked again each time, since the companion may vanish or be replaced meanwhile.
 */
#include "world/zones/ModifyingZoneModifierCompanionSwitchToIdle.h"

#include "platform/core/FieldReader.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/zones/ICompanionControl.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCompanionSwitchToIdle::ReadFields(Engine::FieldReader& fields) {
    _companionId = static_cast<FriendshipableObjectId>(fields.Int("_companionId", static_cast<int>(_companionId)));
}

void ModifyingZoneModifierCompanionSwitchToIdle::Apply() {
    _companion = Context.CompanionSpawnModel != nullptr ? Context.CompanionSpawnModel->GetCompanion(_companionId) : nullptr;
    if (_companion == nullptr) return;
    _companion->ForceQuitCurrentState();
    _companion->SetIdleWaiting(true, true);
    _waitingForIdle = true;
}

void ModifyingZoneModifierCompanionSwitchToIdle::Update() {
    if (!_waitingForIdle) return;
    // The companion went away while we waited: the wait ends silently.
    ICompanionControl* spawned =
        Context.CompanionSpawnModel != nullptr ? Context.CompanionSpawnModel->GetCompanion(_companionId) : nullptr;
    // The stored pointer is compared before it is used, because it may belong to a companion that
    // is gone.
    if (spawned == nullptr || spawned != _companion) {
        _waitingForIdle = false;
        return;
    }
    if (!_companion->IsWaitingIdle()) return;
    // Cleared before the hook, so the hook runs at most once per Apply.
    _waitingForIdle = false;
    OnWalkIntoZone();
}

void ModifyingZoneModifierCompanionSwitchToIdle::Release() {
    ICompanionControl* spawned =
        Context.CompanionSpawnModel != nullptr ? Context.CompanionSpawnModel->GetCompanion(_companionId) : nullptr;
    // A wait still running is left to Update, which ends it when it finds no companion.
    if (spawned == nullptr) return;
    _companion = spawned;
    spawned->ForceQuitCurrentState();
    DisposeToken();
    OnWalkOutOfZone();
}

}  // namespace Tundralis::Gameplay
