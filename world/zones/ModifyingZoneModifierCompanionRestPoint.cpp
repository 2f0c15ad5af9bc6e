#include "world/zones/ModifyingZoneModifierCompanionRestPoint.h"

#include "companion/ICompanionControl.h"
#include "companion/ICompanionsManagementModel.h"
#include "companion/ICompanionsSpawnModel.h"
#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCompanionRestPoint::ReadFields(Engine::FieldReader& fields) {
    _companionId = static_cast<FriendshipableObjectId>(fields.Int("_companionId", static_cast<int>(_companionId)));
}

void ModifyingZoneModifierCompanionRestPoint::Apply() {
    if (Context.CompanionsSpawn == nullptr || Context.CompanionsManagement == nullptr) return;
    if (ICompanionControl* companion = Context.CompanionsSpawn->GetCompanion(_companionId))
        companion->SetRestPoint(Context.CompanionsManagement->ProvideCompanionRestPoint(_companionId));
}

void ModifyingZoneModifierCompanionRestPoint::Release() {
    if (Context.CompanionsSpawn == nullptr) return;
    if (ICompanionControl* companion = Context.CompanionsSpawn->GetCompanion(_companionId)) companion->ResetRestPoint();
}

}  // namespace Tundralis::Gameplay
