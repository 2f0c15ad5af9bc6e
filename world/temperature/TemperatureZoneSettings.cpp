#include "world/temperature/TemperatureZoneSettings.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void TemperatureZoneSettings::ReadFields(Engine::FieldReader& fields) {
    // Read into the existing object so zones already holding it see the values.
    _temperature->ReadFields(fields.Child("Temperature"));
}

}  // namespace Tundralis::Gameplay
