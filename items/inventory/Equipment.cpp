/*
 * Implements what equipment pieces share: their own guid, rarity and levels, with type and slot
 * answered by the settings.
 */
#include "items/inventory/Equipment.h"

#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/catalogue/EquipmentSettings.h"
#include "items/catalogue/NpcGunSettings.h"

namespace Tundralis {

Equipment::Equipment(std::string guid, Tundralis::Rarity rarity, const EquipmentSettings& itemSettings,
                     std::int32_t level, std::int32_t powerLevel, bool isNew)
    : Item(itemSettings, 1, 1, false, isNew),
      _guid(std::move(guid)),
      _rarity(rarity),
      _level(level),
      _powerLevel(powerLevel),
      _itemSettings(itemSettings) {}

// Tests the runtime type of the settings, so types derived from NpcGunSettings count as well.
bool Equipment::IsNpcEquipment() const { return dynamic_cast<const NpcGunSettings*>(&_itemSettings) != nullptr; }
Tundralis::EquipmentType Equipment::EquipmentType() const { return _itemSettings.EquipmentType(); }
EquipmentSlot Equipment::Slot() const { return _itemSettings.EquipmentSlot(); }

// Joins id, rarity, level, power level, guid and new flag with spaces, ending for example in "3 12
// <guid> True" for a new piece of level 3 and power level 12.
std::string Equipment::ToString() const {
    return Brask::TextFormat::Format("{0} {1} {2} {3} {4} {5}", ItemIdText(Id()), EnumText(_rarity), _level, _powerLevel,
                                     _guid, std::string(IsNew() ? "True" : "False"));
}

}  // namespace Tundralis
