#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/ItemId.h"
#include "scavenges/IScavengeSetting.h"
#include "spine/scenes/Scene.h"

namespace Tundralis::Gameplay::Tasks {
class TaskSettings;
}

namespace Tundralis {

// One level of a scavenge type: its scene, the story tasks that offer and
// lock it, what the entrance shows and what the scene applies when it starts.
struct ScavengeLevelSettings {
    Scene _scene = Scene::None;
    const Gameplay::Tasks::TaskSettings* _taskToUnlock = nullptr;
    const Gameplay::Tasks::TaskSettings* _taskToLock = nullptr;
    std::string _title;
    std::string _icon;
    int _level = 0;
    int _cost = 0;
    std::vector<ItemId> _itemsToFind;
    std::vector<std::shared_ptr<IScavengeSetting>> _settingInstances;

    Scene GetScene() const { return _scene; }
    const Gameplay::Tasks::TaskSettings* TaskToUnlock() const { return _taskToUnlock; }
    const Gameplay::Tasks::TaskSettings* TaskToLock() const { return _taskToLock; }
    const std::string& Title() const { return _title; }
    const std::string& Icon() const { return _icon; }
    int Level() const { return _level; }
    int Cost() const { return _cost; }
    const std::vector<ItemId>& ItemsToFind() const { return _itemsToFind; }
    const std::vector<std::shared_ptr<IScavengeSetting>>& SettingInstances() const { return _settingInstances; }
};

}  // namespace Tundralis
