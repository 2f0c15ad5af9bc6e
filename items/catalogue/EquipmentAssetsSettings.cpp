// The small settings assets around equipment and stats: their authored
// lists and the indexes rebuilt after every read.
#include "framework/TextFormat.h"
#include "items/EnumText.h"
#include "items/catalogue/CombatStatsSettings.h"
#include "items/catalogue/EnumField.h"
#include "items/catalogue/EquipmentSetsSettings.h"
#include "items/catalogue/EquipmentTypesSettings.h"
#include "items/catalogue/EquipmentVisualOverridesSettings.h"
#include "items/catalogue/GlobalStatsSettings.h"
#include "platform/core/FieldReader.h"

namespace Tundralis {

namespace {

// Calls the reader once for each element, in authored order. The callers index the finished vector
// by pointer, so nothing may be added to it after the index is built.
template <typename Entry, typename Read>
std::vector<Entry> ReadEntries(const Engine::FieldReader& fields, std::string_view field, Read read) {
    std::vector<Entry> entries;
    const size_t count = fields.ArraySize(field);
    entries.reserve(count);
    for (size_t i = 0; i < count; ++i) entries.push_back(read(fields.Element(field, i)));
    return entries;
}

// Serves any stat enum with a None member and any entry struct with these five fields, so global
// and combat stats share one authored layout. An entry without "_type" is read as None.
template <typename Stat, typename Entry>
Entry ReadStatLabels(const Engine::FieldReader& entry) {
    Entry stat;
    stat.StatType = EnumField::Read(entry, "_type", Stat::None);
    stat.FullLabel = entry.String("_fullLabel");
    stat.LongLabel = entry.String("_longLabel");
    stat.ShortLabel = entry.String("_shortLabel");
    stat.Icon = entry.String("_icon");
    return stat;
}

// Gives the mapped pointer, or null for a missing key. It only fits maps whose values are
// pointers, which is why the lookup of a piece's set id below does its own find.
template <typename Map, typename Key>
auto FindIn(const Map& map, const Key& key) -> typename Map::value_type::second_type {
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second;
}

}  // namespace

void EquipmentTypesSettings::ReadFields(Engine::FieldReader& fields) {
    // The member is replaced only after the whole list has been read, so an error in an entry
    // leaves the old list and its index together. An entry without "_type" counts as Pistol.
    _equipmentTypes = ReadEntries<EquipmentTypeSettings>(fields, "_equipmentTypes", [](const Engine::FieldReader& e) {
        EquipmentTypeSettings type;
        type.EquipmentType = EnumField::Read(e, "_type", Tundralis::EquipmentType::Pistol);
        type.NameSingular = e.String("_nameSingular");
        type.NamePlural = e.String("_namePlural");
        return type;
    });
    // The old index points into the list that was just replaced, so it must be emptied and
    // refilled before anyone looks a type up. The result of insert is not checked here: a repeated
    // type does not fail the read, unlike a repeated set id below.
    _typesDict.clear();
    for (const EquipmentTypeSettings& type : _equipmentTypes) _typesDict.insert(type.EquipmentType, &type);
}

const EquipmentTypeSettings* EquipmentTypesSettings::GetEquipmentTypeSettings(EquipmentType type) const {
    return FindIn(_typesDict, type);
}

// Reads all the sets first, then builds two indexes: set id to set, and piece to set id.
// EquipmentSetId has no empty member, so an entry without "_id" becomes Skier; two such entries
// count as a duplicate, and the second is reported as "_sets[1]" when they come first in the list.
void EquipmentSetsSettings::ReadFields(Engine::FieldReader& fields) {
    _sets = ReadEntries<EquipmentSetSettings>(fields, "_sets", [](const Engine::FieldReader& e) {
        EquipmentSetSettings set;
        set.Id = EnumField::Read(e, "_id", EquipmentSetId::Skier);
        set.Name = e.String("_name");
        // The serialised GUID is an object {"Value": text}; a plain text is taken as well.
        if (e.Has("_relatedBattlePassGuid")) {
            // The raw value is looked at first because only the object form has a "Value" child to
            // read.
            const nlohmann::json* raw = e.Raw("_relatedBattlePassGuid");
            if (raw != nullptr && raw->is_object()) set.RelatedBattlePassGuid = e.Child("_relatedBattlePassGuid").String("Value");
            else set.RelatedBattlePassGuid = e.String("_relatedBattlePassGuid");
        }
        set.Pieces = EnumField::ReadList<ItemId>(e, "_pieces");
        return set;
    });
    // Without these clears, a second read of the same asset would meet its own earlier ids and
    // pieces and report them as duplicates.
    _setsDict.clear();
    _itemToSetDict.clear();
    for (size_t i = 0; i < _sets.size(); ++i) {
        const EquipmentSetSettings& set = _sets[i];
        const std::string label = "_sets[" + std::to_string(i) + "]";
        if (!_setsDict.insert(set.Id, &set).second)
            fields.Fail(label, Brask::TextFormat::Format("set {0} is listed twice", EnumText(set.Id)));
        // A piece may belong to one set only, since the index can name just one. A piece repeated
        // inside a single set is refused by the same check.
        for (ItemId piece : set.Pieces)
            if (!_itemToSetDict.insert(piece, set.Id).second)
                fields.Fail(label, Brask::TextFormat::Format("piece {0} is listed in two sets", ItemIdText(piece)));
    }
}

const EquipmentSetSettings* EquipmentSetsSettings::Get(EquipmentSetId id) const { return FindIn(_setsDict, id); }

// Goes in two steps, from piece to set id and from id to set. A piece listed under Hiker first
// gives Hiker, then the pointer to that entry; an unlisted piece gives null without the second
// lookup.
const EquipmentSetSettings* EquipmentSetsSettings::Get(ItemId piece) const {
    auto it = _itemToSetDict.find(piece);
    return it == _itemToSetDict.end() ? nullptr : Get(it->second);
}

// Gives null when the group has no override for the slot, so callers must check the result.
const EquipmentVisualOverrideSettings* EquipmentVisualOverridesGroupSettings::Get(EquipmentSlot slot) const {
    return FindIn(_slotsDict, slot);
}

// Reads the groups with their slots in a first pass and builds the indexes in a second, once all
// the entries are in place. Unlike the other assets here, it drops the old groups before reading,
// so the earlier content is gone even when the read fails.
void EquipmentVisualOverridesSettings::ReadFields(Engine::FieldReader& fields) {
    _groups.clear();
    _groupsDict.clear();
    const size_t count = fields.ArraySize("_groups");
    // Sized once up front: the group references taken in the loop and the pointers kept in the
    // index stay good only while this vector does not grow.
    _groups.resize(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_groups", i);
        EquipmentVisualOverridesGroupSettings& group = _groups[i];
        group._id = EnumField::Read(entry, "_id", EquipmentVisualOverridesGroupId::ThermoSuit);
        group._slots = ReadEntries<EquipmentVisualOverrideSettings>(entry, "_slots", [](const Engine::FieldReader& s) {
            EquipmentVisualOverrideSettings slot;
            slot.Slot = EnumField::Read(s, "_slot", EquipmentSlot::Unset);
            slot.Icon = s.String("_icon");
            slot.IconBackground = s.String("_iconBackground");
            slot.ModelAssets = ModelAssets::Read(s, "_modelAssets");
            return slot;
        });
    }
    for (size_t i = 0; i < _groups.size(); ++i) {
        EquipmentVisualOverridesGroupSettings& group = _groups[i];
        const std::string label = "_groups[" + std::to_string(i) + "]";
        if (!_groupsDict.insert(group._id, &group).second)
            fields.Fail(label, Brask::TextFormat::Format("group {0} is listed twice", EnumText(group._id)));
        // Slots have to be unique within their group only; two groups may both override the same
        // slot. Entries without "_slot" are read as Unset, so a group can hold just one of them.
        group._slotsDict.clear();
        for (const EquipmentVisualOverrideSettings& slot : group._slots)
            if (!group._slotsDict.insert(slot.Slot, &slot).second)
                fields.Fail(label, Brask::TextFormat::Format("slot {0} is listed twice in group {1}",
                                                             EnumText(slot.Slot), EnumText(group._id)));
    }
}

const EquipmentVisualOverridesGroupSettings* EquipmentVisualOverridesSettings::GetGroup(
    EquipmentVisualOverridesGroupId id) const {
    return FindIn(_groupsDict, id);
}

void GlobalStatsSettings::ReadFields(Engine::FieldReader& fields) {
    _globalStats = ReadEntries<GlobalStatSettings>(fields, "_globalStats", ReadStatLabels<GlobalStat, GlobalStatSettings>);
    // Rebuilt on each read, because the pointers lead into the list that has just been replaced.
    _statsDict.clear();
    for (const GlobalStatSettings& stat : _globalStats) _statsDict.insert(stat.StatType, &stat);
}

const GlobalStatSettings* GlobalStatsSettings::Get(GlobalStat stat) const { return FindIn(_statsDict, stat); }

void CombatStatsSettings::ReadFields(Engine::FieldReader& fields) {
    _combatStats = ReadEntries<CombatStatSettings>(fields, "_combatStats", ReadStatLabels<CombatStat, CombatStatSettings>);
    _statsDict.clear();
    // Taken by reference on purpose: the index stores the address of the entry in the vector, and
    // a copy in the loop would leave it pointing at a dead local.
    for (const CombatStatSettings& stat : _combatStats) _statsDict.insert(stat.StatType, &stat);
}

const CombatStatSettings* CombatStatsSettings::GetCombatStat(CombatStat stat) const { return FindIn(_statsDict, stat); }

}  // namespace Tundralis
