/*
 * Reads the local settings of the battle passes, the scavenge passes and the daily missions from
 * serialised fields, and answers lookups by GUID. Reading rebuilds the pass lists in document
 * order, and that order gives a pass its number, so moving an entry renumbers the passes.
 */
#include "passes/BattlePassesLocalSettings.h"
#include "passes/DailyMissionsLocalSettings.h"
#include "passes/ScavengePassLocalSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/FieldReader.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis {

namespace {

// A serialised GUID is an object {"Value": text}; a plain text is taken as well.
std::string PassesLocalSettingsGuid(const Engine::FieldReader& entry, const char* field) {
    const nlohmann::json* raw = entry.Raw(field);
    if (raw != nullptr && raw->is_object()) return entry.Child(field).String("Value");
    return entry.String(field);
}

// Finds the 1-based position of a GUID, with id taking the GUID out of an entry: in the list a, b,
// c the GUID c sits at index 2 and gives 3. With duplicates the first wins.
template <typename List, typename Id>
int PassesLocalSettingsNumber(const List& list, const std::string& guid, Id id) {
    // An entry read without a GUID could have an empty id, which an empty GUID would otherwise
    // match.
    if (guid.empty()) return 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (id(list[i]) == guid) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

void BattlePassesLocalSettings::ReadFields(Engine::FieldReader& fields) {
    _battlePasses.clear();
    const size_t count = fields.ArraySize("_battlePasses");
    for (size_t i = 0; i < count; ++i)
        _battlePasses.push_back(PassesLocalSettingsGuid(fields.Element("_battlePasses", i), "_id"));
}

int BattlePassesLocalSettings::GetNumber(const std::string& guid) const {
    return PassesLocalSettingsNumber(_battlePasses, guid, [](const std::string& id) { return id; });
}

void ScavengePassLocalSettings::ReadFields(Engine::FieldReader& fields) {
    _scavengePasses.clear();
    const size_t count = fields.ArraySize("_scavengePasses");
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_scavengePasses", i);
        ScavengePassEntry pass;
        pass.id = PassesLocalSettingsGuid(entry, "_id");
        // Undefined is the fallback, and ScavengePassModel takes it to mean that no skin is named.
        pass.snowbikeSkin = Gameplay::Tasks::EnumFields::Read(entry, "_snowbikeSkin", ItemId::Undefined);
        _scavengePasses.push_back(std::move(pass));
    }
}

// The pointer goes into _scavengePasses, so it holds only until the list is read or set again.
const ScavengePassEntry* ScavengePassLocalSettings::Get(const std::string& guid) const {
    if (guid.empty()) return nullptr;
    auto found = std::find_if(_scavengePasses.begin(), _scavengePasses.end(),
                              [&guid](const ScavengePassEntry& entry) { return entry.id == guid; });
    return found == _scavengePasses.end() ? nullptr : &*found;
}

int ScavengePassLocalSettings::GetNumber(const std::string& guid) const {
    return PassesLocalSettingsNumber(_scavengePasses, guid, [](const ScavengePassEntry& entry) { return entry.id; });
}

void DailyMissionsLocalSettings::ReadFields(Engine::FieldReader& fields) {
    _craftersToIgnoreForCountingCrafts =
        Gameplay::Tasks::EnumFields::ReadList<CrafterId>(fields, "_craftersToIgnoreForCountingCrafts");
}

}  // namespace Tundralis
