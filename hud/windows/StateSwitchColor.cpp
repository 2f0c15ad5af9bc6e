/*
 * Reads both colours from serialized fields, passing the current value of each as its fallback.
 */
#include "hud/windows/StateSwitchColor.h"

#include "platform/core/FieldReader.h"

namespace Tundralis::UI {

void StateSwitchColor::ReadFields(const Engine::FieldReader& fields) {
    _positive = fields.ColorValue("_positive", _positive);
    _negative = fields.ColorValue("_negative", _negative);
}

}  // namespace Tundralis::UI
