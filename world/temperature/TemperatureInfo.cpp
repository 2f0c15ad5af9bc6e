/*
 * Reads a temperature goal, handing each member's present value in as the fallback, so reading
 * over an already filled object keeps whatever the new fields leave out.
 */
#include "world/temperature/TemperatureInfo.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void TemperatureInfo::ReadFields(const Engine::FieldReader& fields) {
    CanReceiveColdDamage = fields.Bool("CanReceiveColdDamage", CanReceiveColdDamage);
    CanReduceMoveSpeed = fields.Bool("CanReduceMoveSpeed", CanReduceMoveSpeed);
    AffectedByEquipment = fields.Bool("AffectedByEquipment", AffectedByEquipment);
    Temperature = fields.Float("Temperature", Temperature);
    TemperatureStrength = fields.Float("TemperatureStrength", TemperatureStrength);
}

}  // namespace Tundralis::Gameplay
