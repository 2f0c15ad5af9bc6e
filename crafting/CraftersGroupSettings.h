#pragma once

#include <string>
#include <vector>

#include "crafting/CrafterId.h"
#include "crafting/CraftersGroupId.h"
#include "platform/assets/ScriptableObject.h"


namespace Tundralis {

// One crafter entry of an NPC-map group.
struct Crafter {
    Tundralis::CrafterId CrafterId = Tundralis::CrafterId::Unassigned;
    const Engine::ScriptableObject* TaskToUnlock = nullptr;  // a story task asset
    std::string TypeIcon;
    std::string TypeBgIcon;
    std::string ButtonName;
};

// A group of the NPC map: its NPC, the task that shows it and its crafters.
class CraftersGroupSettings {
public:
    CraftersGroupId Id() const { return _id; }
    const Engine::ScriptableObject* TaskToUnlock() const { return _taskToUnlock; }
    // The group's NPC settings asset, as the caller's class (null when it is none).
    template <typename T>
    const T* Settings() const {
        return dynamic_cast<const T*>(_settings);
    }
    const Engine::ScriptableObject* SettingsAsset() const { return _settings; }
    const std::vector<Crafter>& Crafters() const { return _crafterList; }

    // The first entry of the crafter; false (and an empty entry) when none.
    bool TryGetCrafter(Tundralis::CrafterId crafterId, Crafter& crafter) const;

    CraftersGroupId _id = CraftersGroupId::None;
    const Engine::ScriptableObject* _taskToUnlock = nullptr;
    const Engine::ScriptableObject* _settings = nullptr;
    std::vector<Crafter> _crafterList;
};

// A label a crafter's compact world window shows instead of its own.
struct CrafterButtonLabelOverrideSettings {
    Tundralis::CrafterId _crafterId = Tundralis::CrafterId::Unassigned;
    std::string _labelText;
    Tundralis::CrafterId CrafterId() const { return _crafterId; }
    const std::string& LabelText() const { return _labelText; }
};

}  // namespace Tundralis
