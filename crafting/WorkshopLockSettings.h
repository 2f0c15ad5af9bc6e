#pragma once

#include "crafting/WorkshopId.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis {

// A crafter window's lock of one workshop: shown from one story task, gone from another.
// The tasks are story task assets, read as their own class by the windows.
class WorkshopLockSettings {
public:
    virtual ~WorkshopLockSettings() = default;

    Tundralis::WorkshopId WorkshopId() const { return _workshopId; }
    const Engine::ScriptableObject* TaskToUnlock() const { return _taskToUnlock; }
    const Engine::ScriptableObject* TaskToDisappear() const { return _taskToDisappear; }

    Tundralis::WorkshopId _workshopId = Tundralis::WorkshopId::None;
    const Engine::ScriptableObject* _taskToUnlock = nullptr;
    const Engine::ScriptableObject* _taskToDisappear = nullptr;
};

class EquipmentWorkshopLockSettings : public WorkshopLockSettings {
public:
    int WeaponPowerToUnlock() const { return _weaponPowerToUnlock; }
    int _weaponPowerToUnlock = 0;
};

class BaseLevelUpgradeWorkshopLockSettings : public WorkshopLockSettings {
public:
    int BaseLevelToUnlock() const { return _baseLevelToUnlock; }
    int _baseLevelToUnlock = 0;
};

}  // namespace Tundralis
