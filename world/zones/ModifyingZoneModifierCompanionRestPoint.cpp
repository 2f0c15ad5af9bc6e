/*
 * Gives one companion a rest point from the management model on Apply and resets it on Release;
 * the companion is looked up by id both times, so one spawned or replaced in between is handled
 * without a stored pointer.
 */
#include "world/zones/ModifyingZoneModifierCompanionRestPoint.h"

#include "platform/core/FieldReader.h"
#include "world/ICompanionsManagementModel.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/zones/ICompanionControl.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCompanionRestPoint::ReadFields(Engine::FieldReader& fields) {
    _companionId = static_cast<FriendshipableObjectId>(fields.Int("_companionId", static_cast<int>(_companionId)));
}

void ModifyingZoneModifierCompanionRestPoint::Apply() {
    // Both models are needed to set the point, whereas Release gets by with the spawn model alone.
    if (Context.CompanionSpawnModel == nullptr || Context.CompanionsManagementModel == nullptr) return;
    if (ICompanionControl* companion = Context.CompanionSpawnModel->GetCompanion(_companionId))
        companion->SetRestPoint(Context.CompanionsManagementModel->ProvideCompanionRestPoint(_companionId));
}

void ModifyingZoneModifierCompanionRestPoint::Release() {
    if (Context.CompanionSpawnModel == nullptr) return;
    if (ICompanionControl* companion = Context.CompanionSpawnModel->GetCompanion(_companionId)) companion->ResetRestPoint();
}

}  // namespace Tundralis::Gameplay
