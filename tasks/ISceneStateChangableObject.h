#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "items/ItemTypeAmountPair.h"
#include "platform/core/Event.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

class IModelsHolder;
class StateChangeableObjectSettings;

// What a state-changeable object saves: its state index, the items already
// put into it and its running timer.
struct ChangeableObjectSaveData {
    std::string Id;  // the object's GUID text
    int CurrentStateIndex = 0;
    std::vector<ItemTypeAmountPair> AppliedItems;
    std::int64_t UpgradeDoneTime = 0;  // Unix seconds
    bool UpgradeProcessDone = false;

    friend bool operator==(const ChangeableObjectSaveData&, const ChangeableObjectSaveData&) = default;
};

// A story scene's object that goes through its states as the player claims
// them (SceneStateChangableObject implements it). Registered as a GUID owner
// under this interface.
class ISceneStateChangableObject {
public:
    virtual ~ISceneStateChangableObject() = default;
    virtual const std::string& ObjectId() const = 0;
    virtual UpgradableObjectId UpgradableId() const = 0;
    virtual Engine::Event<ISceneStateChangableObject&>& AllStatesFinished() = 0;
    virtual void OnInit(const StateChangeableObjectSettings& settings, IModelsHolder& models) = 0;
    virtual void SetupWithData(const ChangeableObjectSaveData& data) = 0;
    virtual ChangeableObjectSaveData GetSavableData() const = 0;
};

// The local settings' state-changeable object settings (StatefullObjectsSettings implements it).
class IStatefullObjectsSettings {
public:
    virtual ~IStatefullObjectsSettings() = default;
    // Null when the object has none.
    virtual const StateChangeableObjectSettings* TryGetSettingsForObject(UpgradableObjectId id) const = 0;
};

}  // namespace Tundralis
