/*
 * Reads the idle-loot groups, generators and type titles from serialized fields and answers
 * lookups by id. ReadFields and settings made in code both go through Set, which stores the lists
 * and has RebuildLookups drop repeated groups and generators and fill three maps. The maps hold
 * pointers into the stored lists, so the lists must not change without a rebuild. Pointers handed
 * out by the getters last only until the next Set.
 */
#include "crafting/idleloot/IdleLootSettings.h"

#include <algorithm>
#include <string>
#include <utility>

#include "crafting/CraftFields.h"
#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// The pairs keep the order and the repeats of the serialized array; an empty array gives an empty
// list. The same reader serves a generator's base amounts and those of its upgrades.
std::vector<ItemTypeAmountPair> ReadPairs(const Engine::FieldReader& fields, std::string_view field) {
    std::vector<ItemTypeAmountPair> pairs;
    const size_t count = fields.ArraySize(field);
    pairs.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element(field, i);
        pairs.emplace_back(CraftFields::Read(entry, "_id", ItemId::Undefined), entry.Int("_amount"));
    }
    return pairs;
}

IdleLootGeneratorSettings ReadGenerator(const Engine::FieldReader& entry) {
    IdleLootGeneratorSettings generator;
    generator._id = CraftFields::Read(entry, "_id", IdleLootGeneratorId::WaterTank);
    generator._type = CraftFields::Read(entry, "_type", IdleLootGeneratorType::SnowMelter);
    generator._taskToUnlock = entry.String("_taskToUnlock");
    generator._isRelatedToProgressable = entry.Bool("_isRelatedToProgressable");
    generator._maxItemsToGeneratePerCollect = ReadPairs(entry, "_maxItemsToGeneratePerCollect");
    generator._relatedProgressableId = entry.Int("_relatedProgressableId");
    // Upgrades are stored in the order of the array and are not sorted here, so the ascending
    // unlock levels the header asks for have to come from the data.
    const size_t upgrades = entry.ArraySize("_upgrades");
    for (size_t i = 0; i < upgrades; ++i) {
        const Engine::FieldReader upgrade = entry.Element("_upgrades", i);
        generator._upgrades.push_back({upgrade.Int("_unlockLevel"), ReadPairs(upgrade, "_maxItemsToGeneratePerCollect")});
    }
    return generator;
}

}  // namespace

// A linear search through this group alone. The result points into _generators, so it is valid
// only while that list stays unchanged.
const IdleLootGeneratorSettings* IdleLootGeneratorGroupSettings::Get(IdleLootGeneratorId id) const {
    for (const IdleLootGeneratorSettings& generator : _generators)
        if (generator._id == id) return &generator;
    return nullptr;
}

// Both lists are built in locals and handed over together, so the stored lists and the lookups
// change in one place, Set.
void IdleLootSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<IdleLootGeneratorGroupSettings> groups;
    const size_t count = fields.ArraySize("_generatorGroups");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_generatorGroups", i);
        IdleLootGeneratorGroupSettings group;
        group._id = CraftFields::Read(entry, "_id", IdleLootGeneratorGroupId::Water);
        group._generatorIcon = entry.String("_generatorIcon");
        group._title = entry.String("_title");
        group._timeToFinish = entry.Long("_timeToFinish");
        const size_t generators = entry.ArraySize("_generators");
        for (size_t j = 0; j < generators; ++j) group._generators.push_back(ReadGenerator(entry.Element("_generators", j)));
        groups.push_back(std::move(group));
    }
    std::vector<IdleLootGeneratorTypeSettings> types;
    const size_t typeCount = fields.ArraySize("_generatorTypes");
    for (size_t i = 0; i < typeCount; ++i) {
        const Engine::FieldReader entry = fields.Element("_generatorTypes", i);
        types.push_back({CraftFields::Read(entry, "_type", IdleLootGeneratorType::SnowMelter), entry.String("_title")});
    }
    Set(std::move(groups), std::move(types));
}

void IdleLootSettings::Set(std::vector<IdleLootGeneratorGroupSettings> groups,
                           std::vector<IdleLootGeneratorTypeSettings> types) {
    _generatorGroups = std::move(groups);
    _generatorTypes = std::move(types);
    RebuildLookups();
}

// Works in two passes: the first rebuilds the group list without repeats, the second takes
// addresses for the maps. Taking addresses during the first pass would leave them dangling, as
// groups are still being moved and the vector can grow.
void IdleLootSettings::RebuildLookups() {
    _groupsById.clear();
    _groupsByGenerator.clear();
    _typesByType.clear();
    // A repeated id is dropped from the lists too, so walking the groups sees each once.
    std::vector<IdleLootGeneratorGroupSettings> groups;
    std::vector<IdleLootGeneratorGroupId> seenGroups;
    // Declared outside the loop, so a generator id is unique across groups, not just within one.
    // Take group 1 with generator 10, group 1 again with 11, and group 2 with 10 and 11: the
    // second group 1 is skipped before its generators are seen, so the result is group 1 with 10
    // and group 2 with 11.
    std::vector<IdleLootGeneratorId> seenGenerators;
    for (IdleLootGeneratorGroupSettings& group : _generatorGroups) {
        if (std::find(seenGroups.begin(), seenGroups.end(), group._id) != seenGroups.end()) {
            Brask::BraskLogger::LogError("IdleLootSettings: group " + std::string(Brask::EnumName(group._id)) +
                                         " is listed twice; the first entry is kept");
            continue;
        }
        seenGroups.push_back(group._id);
        std::vector<IdleLootGeneratorSettings> generators;
        for (IdleLootGeneratorSettings& generator : group._generators) {
            if (std::find(seenGenerators.begin(), seenGenerators.end(), generator._id) != seenGenerators.end()) {
                Brask::BraskLogger::LogError("IdleLootSettings: generator " +
                                             std::string(Brask::EnumName(generator._id)) +
                                             " is listed twice; the first entry is kept");
                continue;
            }
            seenGenerators.push_back(generator._id);
            generators.push_back(std::move(generator));
        }
        // A group whose generators were all repeats stays in the list with none.
        group._generators = std::move(generators);
        groups.push_back(std::move(group));
    }
    _generatorGroups = std::move(groups);
    for (const IdleLootGeneratorGroupSettings& group : _generatorGroups) {
        _groupsById.emplace(group._id, &group);
        for (const IdleLootGeneratorSettings& generator : group._generators)
            _groupsByGenerator.emplace(generator._id, &group);
    }
    // Types differ from groups: emplace keeps the first entry in the map and reports the repeat,
    // but the repeat itself stays in _generatorTypes.
    for (const IdleLootGeneratorTypeSettings& type : _generatorTypes)
        if (!_typesByType.emplace(type._type, &type).second)
            Brask::BraskLogger::LogError("IdleLootSettings: generator type " + std::string(Brask::EnumName(type._type)) +
                                         " is listed twice; the first entry is kept");
}

const IdleLootGeneratorGroupSettings* IdleLootSettings::GetGroup(IdleLootGeneratorGroupId id) const {
    auto found = _groupsById.find(id);
    return found != _groupsById.end() ? found->second : nullptr;
}

// Gives the group that kept this generator; calling Get on that group then finds the generator's
// own settings.
const IdleLootGeneratorGroupSettings* IdleLootSettings::GetGroup(IdleLootGeneratorId generator) const {
    auto found = _groupsByGenerator.find(generator);
    return found != _groupsByGenerator.end() ? found->second : nullptr;
}

const IdleLootGeneratorTypeSettings* IdleLootSettings::GetType(IdleLootGeneratorType type) const {
    auto found = _typesByType.find(type);
    return found != _typesByType.end() ? found->second : nullptr;
}

}  // namespace Tundralis
