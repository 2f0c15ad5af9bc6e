#pragma once

#include <map>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "items/ItemTypeAmountPair.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "sdk/notifications/IUpgradableObjectsSettings.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/kinds/IUpgradableObjectUpgradeSettings.h"

namespace Tundralis {

// One upgrade of an object: from `_level` to the next, for these items and this time.
struct ObjectUpgradeSettings {
    int _level = 0;
    float _duration = 0.0f;  // seconds
    std::vector<ItemTypeAmountPair> _requiredItems;
};

// The designer data of one upgradable object.
class UpgradableObjectSettings {
public:
    UpgradableObjectId _id = UpgradableObjectId::None;
    std::string _name;
    bool _addArticleToName = true;
    std::string _icon;
    std::vector<ObjectUpgradeSettings> _upgrades;
    std::string _milestoneVideClip;  // empty: no milestone
    std::string _milestoneVideoFirstFrame;
    std::string _milestoneName;
    glm::vec2 _contentOffset{0.0f};

    // Highest upgrade level + 1; 0 without upgrades.
    int MaxLevel() const { return _maxLevelSettings == nullptr ? 0 : _maxLevelSettings->_level + 1; }
    // Logged and null when the level has no upgrade.
    const ObjectUpgradeSettings* GetUpgradeSettingsForLevel(int level) const;
    // Indexes the upgrades by level; a gap below the highest level is logged
    // and filled with the first entry, so every level below MaxLevel has one.
    void AfterLoad();

private:
    std::map<int, const ObjectUpgradeSettings*> _upgradeSettingsByLevel;
    const ObjectUpgradeSettings* _maxLevelSettings = nullptr;
};

// Every upgradable object's designer data, looked up by id.
class UpgradableObjectsSettings : public Engine::ScriptableObject,
                                  public IUpgradableObjectsSettings,
                                  public IUpgradableObjectUpgradeSettings {
public:
    ENGINE_CLASS(UpgradableObjectsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Logged and null for an id without settings.
    const UpgradableObjectSettings* Get(UpgradableObjectId id) const;
    // The same, silent.
    const UpgradableObjectSettings* Find(UpgradableObjectId id) const;
    const std::vector<UpgradableObjectSettings>& Objects() const { return _upgradableObjects; }

    // For settings made in code; rebuilds every index (the first entry of an id wins, repeats logged).
    void SetObjects(std::vector<UpgradableObjectSettings> objects);

    // IUpgradableObjectsSettings
    std::string Name(UpgradableObjectId id) const override;
    std::string Icon(UpgradableObjectId id) const override;
    // IUpgradableObjectUpgradeSettings: silent for an unknown object or a level at or past the last.
    const std::vector<ItemTypeAmountPair>* GetUpgradeSettingsForLevel(UpgradableObjectId id,
                                                                     int level) const override;

private:
    void AfterLoad();

    std::vector<UpgradableObjectSettings> _upgradableObjects;
    Engine::OrderedMap<UpgradableObjectId, const UpgradableObjectSettings*> _upgradableObjectById;
};

}  // namespace Tundralis
