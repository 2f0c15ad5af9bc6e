/*
 * On entry, picks a teleport target, starts the teleport and resets the animation; Tick and OnExit
 * do nothing, so all the work happens in OnEnter.
 */
#include "companion/states/ForceUnstuckState.h"

#include "companion/Companion.h"
#include "companion/CompanionAnimation.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace Tundralis::Gameplay::Companion {

std::type_index ForceUnstuckState::DataTypeForState() const { return typeid(ForceUnstuckStateDataContainer); }

void ForceUnstuckState::OnEnter() {
    auto& data = _companion->GetStateMachine()->GetData<ForceUnstuckStateDataContainer>();
    ColdAreaZonesModel* coldZones = data.ColdAreaZonesModel;
    // In a cold zone a point next to the player could still be inside it.
    if (coldZones != nullptr && coldZones->IsInColdZone())
        _teleport = _companion->Teleport(coldZones->GetTeleportPositionOutsideColdZoneForCompanion(*_companion));
    else
        _teleport = _companion->TeleportToPlayer();
    // Both branches only store the task, and this call sets it going. The animation reset below
    // does not await its end.
    _teleport.Start();
    if (auto* animation = _companion->Animation()) animation->ResetOnUnstuckForced();
}

}  // namespace Tundralis::Gameplay::Companion
