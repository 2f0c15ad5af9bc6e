#pragma once

#include "items/catalogue/GatheringToolItemSettings.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// A main gathering tool level: its reach and its melee damage.
class MainToolItemSettings : public GatheringToolItemSettings {
public:
    ENGINE_CLASS(MainToolItemSettings, GatheringToolItemSettings)
    void ReadFields(const Engine::FieldReader& fields) override;

    float Range() const { return _range; }
    float CombatDamage() const { return _combatDamage; }
    float GetCombatDamage() const override { return _combatDamage; }

private:
    float _range = 1.75f;
    float _combatDamage = 10.0f;
};

}  // namespace Tundralis
