/*
 * Turns the authored upgrade data of the upgradable objects into lookups by object id and by
 * level. ReadFields builds the object list and hands it to SetObjects, which stores it and only
 * then lets AfterLoad build the indexes, since these hold pointers into the stored vectors. The
 * outer AfterLoad runs the one of the objects too, so gaps between levels are filled before a
 * query reads them. Queries go through Find, which is silent; Get adds a log for an id that is
 * missing.
 */
#include "upgrades/UpgradableObjectsSettings.h"

#include "framework/BraskLogger.h"
#include "platform/core/FieldReader.h"
#include "tasks/requirements/ItemPairFields.h"
#include "tasks/core/EnumFields.h"

namespace Tundralis {

using Brask::BraskLogger;

// A miss is logged here, so callers that merely probe for a level should check it against MaxLevel
// first, as the lookup by id does.
const ObjectUpgradeSettings* UpgradableObjectSettings::GetUpgradeSettingsForLevel(int level) const {
    auto found = _upgradeSettingsByLevel.find(level);
    if (found != _upgradeSettingsByLevel.end()) return found->second;
    BraskLogger::LogError("Upgrade setting not found for object " + UpgradableObjectIdName(_id) + " of level " +
                          std::to_string(level) + ".");
    return nullptr;
}

void UpgradableObjectSettings::AfterLoad() {
    // Both are reset first because they point into `_upgrades`, whose content may have been
    // replaced since the last run.
    _upgradeSettingsByLevel.clear();
    _maxLevelSettings = nullptr;
    for (const ObjectUpgradeSettings& upgrade : _upgrades) {
        // insert keeps the entry already there, so of two upgrades with the same level the first
        // one listed is used.
        _upgradeSettingsByLevel.insert({upgrade._level, &upgrade});
        if (_maxLevelSettings == nullptr || upgrade._level > _maxLevelSettings->_level) _maxLevelSettings = &upgrade;
    }
    if (_maxLevelSettings == nullptr) return;
    // Starts at 0 and stops before the highest level, which is indexed by now. With upgrades for
    // levels 0 and 2, MaxLevel is 3 and the loop finds level 1 missing, logs it and maps it to the
    // first listed upgrade.
    for (int level = 0; level < _maxLevelSettings->_level; ++level) {
        if (_upgradeSettingsByLevel.contains(level)) continue;
        BraskLogger::LogError("There is no upgrade settings for object " + UpgradableObjectIdName(_id) + " of level " +
                              std::to_string(level));
        _upgradeSettingsByLevel.insert({level, &_upgrades.front()});
    }
}

void UpgradableObjectsSettings::ReadFields(Engine::FieldReader& fields) {
    std::vector<UpgradableObjectSettings> objects;
    const size_t count = fields.ArraySize("_upgradableObjects");
    objects.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const Engine::FieldReader entry = fields.Element("_upgradableObjects", i);
        UpgradableObjectSettings object;
        object._id = Gameplay::Tasks::EnumFields::Read(entry, "_id", UpgradableObjectId::None);
        object._name = entry.String("_name");
        object._addArticleToName = entry.Bool("_addArticleToName", true);
        object._icon = entry.String("_icon");
        object._milestoneVideClip = entry.String("_milestoneVideClip");
        object._milestoneVideoFirstFrame = entry.String("_milestoneVideoFirstFrame");
        object._milestoneName = entry.String("_milestoneName");
        object._contentOffset = entry.Vec2("_contentOffset");
        const size_t upgrades = entry.ArraySize("_upgrades");
        for (size_t u = 0; u < upgrades; ++u) {
            const Engine::FieldReader upgrade = entry.Element("_upgrades", u);
            // A fresh value on every pass, so items or times of one upgrade cannot carry over into
            // the next.
            ObjectUpgradeSettings level;
            level._level = upgrade.Int("_level");
            level._duration = upgrade.Float("_duration");
            level._requiredItems = Gameplay::Tasks::ItemPairFields::ReadPairs(upgrade, "_requiredItems");
            object._upgrades.push_back(std::move(level));
        }
        objects.push_back(std::move(object));
    }
    // The objects are still without indexes here; they get them once they have reached their final
    // place in the member vector.
    SetObjects(std::move(objects));
}

void UpgradableObjectsSettings::SetObjects(std::vector<UpgradableObjectSettings> objects) {
    _upgradableObjects = std::move(objects);
    // Must follow the assignment: the id index stores addresses of the vector's elements, and
    // those of the previous list are gone.
    AfterLoad();
}

void UpgradableObjectsSettings::AfterLoad() {
    _upgradableObjectById.clear();
    for (UpgradableObjectSettings& object : _upgradableObjects) {
        object.AfterLoad();
        // A repeated id stays in the object list, but lookups by id keep returning the first
        // entry.
        if (!_upgradableObjectById.insert(object._id, &object).second)
            BraskLogger::LogError("Duplicated id " + UpgradableObjectIdName(object._id) +
                                  " of upgradable object in settings!");
    }
}

const UpgradableObjectSettings* UpgradableObjectsSettings::Find(UpgradableObjectId id) const {
    auto found = _upgradableObjectById.find(id);
    return found == _upgradableObjectById.end() ? nullptr : found->second;
}

const std::vector<ItemTypeAmountPair>* UpgradableObjectsSettings::GetUpgradeSettingsForLevel(UpgradableObjectId id,
                                                                                       int level) const {
    const UpgradableObjectSettings* object = Find(id);
    // Every level below the last has an entry once loaded; asking only there keeps the walk quiet.
    if (object == nullptr || level < 0 || level >= object->MaxLevel()) return nullptr;
    const ObjectUpgradeSettings* upgrade = object->GetUpgradeSettingsForLevel(level);
    // Null means there is no such upgrade, while a pointer to an empty list means an upgrade that
    // needs no items. The list belongs to these settings, so the pointer must not be kept across
    // SetObjects.
    return upgrade != nullptr ? &upgrade->_requiredItems : nullptr;
}

const UpgradableObjectSettings* UpgradableObjectsSettings::Get(UpgradableObjectId id) const {
    const UpgradableObjectSettings* found = Find(id);
    if (found == nullptr)
        BraskLogger::LogError("Upgradable object with id " + UpgradableObjectIdName(id) + " not found in the settings!");
    return found;
}

std::string UpgradableObjectsSettings::Name(UpgradableObjectId id) const {
    const UpgradableObjectSettings* found = Find(id);
    return found == nullptr ? std::string() : found->_name;
}

std::string UpgradableObjectsSettings::Icon(UpgradableObjectId id) const {
    const UpgradableObjectSettings* found = Find(id);
    return found == nullptr ? std::string() : found->_icon;
}

}  // namespace Tundralis
