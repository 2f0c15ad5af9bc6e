/*
 * Raises TriggerEvent and then OnTriggered, and records the call only afterwards, so that a
 * one-time point ignores later calls.
 */
#include "world/camera/TriggerPoint.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void TriggerPoint::ReadFields(Engine::FieldReader& fields) { oneTimeEvent = fields.Bool("oneTimeEvent"); }

void TriggerPoint::CallTrigger() {
    if (oneTimeEvent && wasTriggered) return;
    TriggerEvent.Raise();
    OnTriggered.Raise();
    wasTriggered = true;
}

void TriggerPoint::ClearEvent() { TriggerEvent.Clear(); }

}  // namespace Tundralis::Gameplay
