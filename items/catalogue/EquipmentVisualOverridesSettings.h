#pragma once

#include <string>
#include <vector>

#include "items/catalogue/EquipmentVisualOverridesGroupId.h"
#include "items/catalogue/ModelAssets.h"
#include "items/inventory/EquipmentSlot.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"

namespace Tundralis {

// What a slot shows while a group overrides it.
struct EquipmentVisualOverrideSettings {
    EquipmentSlot Slot = EquipmentSlot::Unset;
    std::string Icon;
    std::string IconBackground;
    Tundralis::ModelAssets ModelAssets;
};

// The overrides of one group, by slot.
class EquipmentVisualOverridesGroupSettings {
public:
    EquipmentVisualOverridesGroupId Id() const { return _id; }
    const std::vector<EquipmentVisualOverrideSettings>& Slots() const { return _slots; }
    // Null when the group does not override the slot.
    const EquipmentVisualOverrideSettings* Get(EquipmentSlot slot) const;

private:
    friend class EquipmentVisualOverridesSettings;
    EquipmentVisualOverridesGroupId _id = EquipmentVisualOverridesGroupId::ThermoSuit;
    std::vector<EquipmentVisualOverrideSettings> _slots;
    Engine::OrderedMap<EquipmentSlot, const EquipmentVisualOverrideSettings*> _slotsDict;
};

// The slot looks that replace the worn ones while a group applies (what the
// equipment window shows while the thermo suit is worn). A repeated group or
// slot fails the read.
class EquipmentVisualOverridesSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(EquipmentVisualOverridesSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const EquipmentVisualOverridesGroupSettings* GetGroup(EquipmentVisualOverridesGroupId id) const;

private:
    std::vector<EquipmentVisualOverridesGroupSettings> _groups;
    Engine::OrderedMap<EquipmentVisualOverridesGroupId, const EquipmentVisualOverridesGroupSettings*> _groupsDict;
};

}  // namespace Tundralis
