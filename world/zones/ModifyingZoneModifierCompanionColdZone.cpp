/*
 * Adds cold-area bookkeeping to the idle-waiting modifier through its two hooks: the walk-in hook
 * enters the cold zone once the companion waits idle, and the walk-out hook ends it and then deals
 * with a companion left out of view.
 */
#include "world/zones/ModifyingZoneModifierCompanionColdZone.h"

#include "platform/camera/Bounds.h"
#include "platform/camera/Camera.h"
#include "platform/core/FieldReader.h"
#include "world/temperature/ColdAreaZone.h"
#include "world/temperature/ColdAreaZonesModel.h"
#include "world/zones/ICompanionControl.h"

namespace Tundralis::Gameplay {

void ModifyingZoneModifierCompanionColdZone::ReadFields(Engine::FieldReader& fields) {
    // The base reads the companion id; without this call the default companion would be used.
    ModifyingZoneModifierCompanionSwitchToIdle::ReadFields(fields);
    fields.Reference("_coldAreaZone", _coldAreaZone);
}

void ModifyingZoneModifierCompanionColdZone::OnWalkIntoZone() {
    ColdAreaZone* zone = _coldAreaZone.Get();
    if (Context.ColdAreaZones != nullptr && zone != nullptr) Context.ColdAreaZones->EnterColdZone(*zone);
}

void ModifyingZoneModifierCompanionColdZone::OnWalkOutOfZone() {
    if (Context.ColdAreaZones != nullptr) Context.ColdAreaZones->ExitColdZone();
    // The base Release has just refreshed _companion, so this is the one currently spawned.
    if (_companion != nullptr) TeleportCompanionIfIsOutOfScreen(*_companion);
}

void ModifyingZoneModifierCompanionColdZone::TeleportCompanionIfIsOutOfScreen(ICompanionControl& companion) {
    Engine::Bounds box;
    Engine::Camera* camera = Engine::Camera::Main();
    // Without renderer bounds or a main camera visibility can't be judged, so the companion is
    // left alone.
    if (!companion.MainRendererBounds(box) || camera == nullptr) return;
    if (!camera->IsInFrustum(box)) companion.RequestForceUnstuck();
}

}  // namespace Tundralis::Gameplay
