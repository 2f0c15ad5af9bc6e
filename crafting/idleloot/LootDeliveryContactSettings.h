#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/SerializableGuid.h"
#include "items/ItemId.h"

namespace Engine {
class ScriptableObject;
}

namespace Tundralis {

// One loot-delivery contact (an NPC who brings loot) as the maps list it: its
// name and portrait on the NPC map, its picture on the compact badge, its
// place on the scavenge map, the story task after which the maps list it (a
// story task asset) and the loot its location always offers.
class LootDeliveryContactSettings {
public:
    SerializableGuid deliverableId;

    const std::string& Name() const { return _name; }
    const std::string& Picture() const { return _picture; }
    const std::string& CharPicture() const { return _charPicture; }
    const std::string& LocationName() const { return _locationName; }
    const std::string& LocationIcon() const { return _locationIcon; }
    const Engine::ScriptableObject* TaskToUnlock() const { return _taskToUnlock; }
    const std::vector<ItemId>& PersistentLootToAcquire() const { return _persistentLootToAcquire; }

    void SetName(std::string name) { _name = std::move(name); }
    void SetPicture(std::string picture) { _picture = std::move(picture); }
    void SetCharPicture(std::string picture) { _charPicture = std::move(picture); }
    void SetLocation(std::string name, std::string icon) {
        _locationName = std::move(name);
        _locationIcon = std::move(icon);
    }
    void SetTaskToUnlock(const Engine::ScriptableObject* task) { _taskToUnlock = task; }
    void SetPersistentLootToAcquire(std::vector<ItemId> items) { _persistentLootToAcquire = std::move(items); }
    // The id is authored; nothing assigns it at run time.
    void SetId() {}

private:
    std::string _name;
    std::string _picture;
    std::string _charPicture;
    std::string _locationName;
    std::string _locationIcon;
    const Engine::ScriptableObject* _taskToUnlock = nullptr;
    std::vector<ItemId> _persistentLootToAcquire;
};

}  // namespace Tundralis
