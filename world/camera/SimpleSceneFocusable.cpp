/*
 * Reads the floor from a field that may hold a name or a number, which is why the raw JSON is
 * inspected before a reader is chosen. A missing or null field leaves _locationArea unchanged.
 */
#include "world/camera/SimpleSceneFocusable.h"

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"

namespace Tundralis::Gameplay {

void SimpleSceneFocusable::ReadFields(Engine::FieldReader& fields) {
    const nlohmann::json* raw = fields.Raw("LocationArea");
    if (raw == nullptr || raw->is_null()) return;
    if (raw->is_string()) {
        const std::string name = raw->get<std::string>();
        if (name == "MainFloor") _locationArea = LocationArea::MainFloor;
        else if (name == "Basement") _locationArea = LocationArea::Basement;
        else fields.Fail("LocationArea", "'" + name + "' is no LocationArea (MainFloor or Basement)");
        return;
    }
    const int area = fields.Int("LocationArea");
    // Only 0 and 1 map to an area, so 2 is failed before the cast.
    if (area != 0 && area != 1) fields.Fail("LocationArea", "must be 0 (MainFloor) or 1 (Basement)");
    _locationArea = static_cast<LocationArea>(area);
}

}  // namespace Tundralis::Gameplay
