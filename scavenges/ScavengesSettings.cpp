/*
 * Reads the scavenge types with their levels from asset fields and offers them by type. Each level
 * carries its tasks, cost and items, plus setting objects created through the type registry from
 * the class name in the data. ReadFields and SetScavenges both finish with RebuildLookup, because
 * Get consults only the lookup, whose pointers lead into _scavenges.
 */
#include "scavenges/ScavengesSettings.h"

#include <string>
#include <utility>

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "platform/core/TypeRegistry.h"
#include "tasks/core/EnumFields.h"
#include "tasks/core/TaskSettings.h"

namespace Tundralis {

namespace {

using Gameplay::Tasks::EnumFields;

// An inline {"$type": ..., "fields": {...}} naming a registered setting class.
std::shared_ptr<IScavengeSetting> ReadSettingInstance(const Engine::FieldReader& level, size_t index) {
    const Engine::FieldReader element = level.Element("_settingInstances", index);
    // Names the element in the error message, for example "_settingInstances[2]".
    const std::string label = "_settingInstances[" + std::to_string(index) + "]";
    const std::string type = element.String("$type");
    std::unique_ptr<IScavengeSetting> setting;
    try {
        setting = Engine::TypeRegistry::Global().Create<IScavengeSetting>(type);
    } catch (const Engine::TypeError& error) {
        // The code below relies on Fail not returning: setting is still null at this point and is
        // dereferenced next.
        level.Fail(label, error.what());
    }
    Engine::FieldReader settingFields = element.Child("fields");
    setting->ReadFields(settingFields);
    return std::shared_ptr<IScavengeSetting>(std::move(setting));
}

}  // namespace

void ScavengesSettings::ReadFields(Engine::FieldReader& fields) {
    _scavenges.clear();
    const size_t count = fields.ArraySize("_scavenges");
    _scavenges.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_scavenges", i);
        ScavengeSettings scavenge;
        scavenge._scavengeType = EnumFields::Read(entry, "_scavengeType", ScavengeType::None);
        scavenge._hintType = EnumFields::Read(entry, "_hintType", Gameplay::Tasks::TaskHintType{});
        const size_t levels = entry.ArraySize("_levelSettings");
        for (size_t j = 0; j < levels; ++j) {
            const Engine::FieldReader levelFields = entry.Element("_levelSettings", j);
            ScavengeLevelSettings level;
            level._scene = ReadSceneField(levelFields, "_scene");
            ReadAsset(levelFields, "_taskToUnlock", level._taskToUnlock);
            ReadAsset(levelFields, "_taskToLock", level._taskToLock);
            level._title = levelFields.String("_title");
            level._icon = levelFields.String("_icon");
            level._level = levelFields.Int("_level");
            level._cost = levelFields.Int("_cost");
            level._itemsToFind = EnumFields::ReadList<ItemId>(levelFields, "_itemsToFind");
            const size_t settings = levelFields.ArraySize("_settingInstances");
            for (size_t k = 0; k < settings; ++k) level._settingInstances.push_back(ReadSettingInstance(levelFields, k));
            // The asset's order is kept, and ScavengesModel depends on it: it searches the levels
            // from the back and falls back to the first.
            scavenge._levelSettings.push_back(std::move(level));
        }
        _scavenges.push_back(std::move(scavenge));
    }
    // Must follow the last push_back, since the lookup stores the addresses of the elements.
    RebuildLookup();
}

void ScavengesSettings::SetScavenges(std::vector<ScavengeSettings> scavenges) {
    // The old entries are gone after this, so the lookup has to be rebuilt before the next Get.
    _scavenges = std::move(scavenges);
    RebuildLookup();
}

void ScavengesSettings::RebuildLookup() {
    _scavengesDict.clear();
    for (const ScavengeSettings& scavenge : _scavenges) {
        // emplace leaves an existing key alone. If a type stands at positions 0 and 3, Get returns
        // entry 0, while Scavenges still lists both.
        if (!_scavengesDict.emplace(scavenge._scavengeType, &scavenge).second)
            Brask::BraskLogger::LogError("Duplicate scene '" + std::string(Brask::EnumName(scavenge._scavengeType)) +
                                         "'");
    }
}

// The returned pointer is good only until the next ReadFields or SetScavenges replaces the
// entries.
const ScavengeSettings* ScavengesSettings::Get(ScavengeType type) const {
    auto found = _scavengesDict.find(type);
    return found == _scavengesDict.end() ? nullptr : found->second;
}

}  // namespace Tundralis
