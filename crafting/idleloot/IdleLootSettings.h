#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "crafting/idleloot/IdleLootGeneratorGroupId.h"
#include "crafting/idleloot/IdleLootGeneratorId.h"
#include "items/ItemTypeAmountPair.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"

namespace Tundralis {

// The items one cycle yields from the given level of a related progressable on.
struct IdleLootGeneratorUpgradeSettings {
    int _unlockLevel = 0;
    std::vector<ItemTypeAmountPair> _maxItemsToGeneratePerCollect;
};

struct IdleLootGeneratorSettings {
    IdleLootGeneratorId _id = IdleLootGeneratorId::WaterTank;
    IdleLootGeneratorType _type = IdleLootGeneratorType::SnowMelter;
    // The GUID of the story task that unlocks the generator; empty for none.
    std::string _taskToUnlock;
    bool _isRelatedToProgressable = false;
    std::vector<ItemTypeAmountPair> _maxItemsToGeneratePerCollect;
    // The progressable's id value (upgrades/ProgressableId.h).
    int _relatedProgressableId = 0;
    // Ascending by unlock level.
    std::vector<IdleLootGeneratorUpgradeSettings> _upgrades;
};

struct IdleLootGeneratorGroupSettings {
    IdleLootGeneratorGroupId _id = IdleLootGeneratorGroupId::Water;
    std::string _generatorIcon;
    std::string _title;
    // Seconds of one cycle before the base-level multiplier.
    std::int64_t _timeToFinish = 0;
    std::vector<IdleLootGeneratorSettings> _generators;

    // Null when the group has no such generator.
    const IdleLootGeneratorSettings* Get(IdleLootGeneratorId id) const;
};

struct IdleLootGeneratorTypeSettings {
    IdleLootGeneratorType _type = IdleLootGeneratorType::SnowMelter;
    std::string _title;
};

// The idle-loot groups with their generators, and the generator kinds' names.
// A group or generator id listed twice keeps its first entry and logs.
class IdleLootSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(IdleLootSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    const std::vector<IdleLootGeneratorGroupSettings>& GeneratorGroups() const { return _generatorGroups; }
    // Null when none.
    const IdleLootGeneratorGroupSettings* GetGroup(IdleLootGeneratorGroupId id) const;
    const IdleLootGeneratorGroupSettings* GetGroup(IdleLootGeneratorId generator) const;
    const IdleLootGeneratorTypeSettings* GetType(IdleLootGeneratorType type) const;

    // For settings made in code; rebuilds the lookups.
    void Set(std::vector<IdleLootGeneratorGroupSettings> groups, std::vector<IdleLootGeneratorTypeSettings> types);

private:
    void RebuildLookups();

    std::vector<IdleLootGeneratorGroupSettings> _generatorGroups;
    std::vector<IdleLootGeneratorTypeSettings> _generatorTypes;
    std::unordered_map<IdleLootGeneratorGroupId, const IdleLootGeneratorGroupSettings*> _groupsById;
    std::unordered_map<IdleLootGeneratorId, const IdleLootGeneratorGroupSettings*> _groupsByGenerator;
    std::unordered_map<IdleLootGeneratorType, const IdleLootGeneratorTypeSettings*> _typesByType;
};

}  // namespace Tundralis
