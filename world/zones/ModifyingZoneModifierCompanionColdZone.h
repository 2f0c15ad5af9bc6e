#pragma once

#include "platform/core/Object.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/zones/ModifyingZoneModifierCompanionSwitchToIdle.h"

namespace Tundralis::Gameplay {


// A cold zone the companion must not follow into: once it waits idle the
// cold-area model knows the player is inside; leaving ends that and, when the
// companion is off screen, asks it to get unstuck (out of the zone or to the player).
class ModifyingZoneModifierCompanionColdZone : public ModifyingZoneModifierCompanionSwitchToIdle {
public:
    ENGINE_CLASS(ModifyingZoneModifierCompanionColdZone, ModifyingZoneModifierCompanionSwitchToIdle)

    void OnWalkIntoZone() override;
    void OnWalkOutOfZone() override;
    void SetColdAreaZone(ColdAreaZone* zone) { _coldAreaZone = zone; }

    // The base fields and `_coldAreaZone` (an object path).
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void TeleportCompanionIfIsOutOfScreen(ICompanionControl& companion);

    Engine::Ref<ColdAreaZone> _coldAreaZone;
};

}  // namespace Tundralis::Gameplay
