/*
 * Adds a starting level, a header background and an accent colour to the equipment settings, as a
 * base that more specific equipment can derive from.
 */
#pragma once

#include <cstdint>
#include <string>

#include "items/catalogue/EquipmentSettings.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Color.h"

namespace Tundralis {

// Special equipment such as the thermo suit.
class SpecialEquipmentItemSettings : public EquipmentSettings {
public:
    ENGINE_CLASS(SpecialEquipmentItemSettings, EquipmentSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    std::int32_t StartingLevel() const { return _startingLevel; }
    // Returns a reference into this object, so a caller that outlives the settings must copy the
    // string.
    const std::string& HeaderBackground() const { return headerBackground; }
    Engine::Color AccentColor() const { return _accentColor; }

private:
    std::int32_t _startingLevel = 0;
    std::string headerBackground;
    Engine::Color _accentColor = Engine::Color::White();
};

}  // namespace Tundralis
