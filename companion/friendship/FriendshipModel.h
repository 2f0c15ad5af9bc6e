#pragma once

#include <cstdint>
#include <vector>

#include "companion/friendship/FriendshipableObjectSettings.h"
#include "companion/friendship/FriendshipableObjectsModelSaveData.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "scavenges/content/FriendshipUpgradeType.h"
#include "scavenges/content/IFriendshipUpgrades.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay::Companion {
class FriendshipableObject;
}

namespace Tundralis {

class FriendshipableObjectsSettings;
class ScenesModel;
class SettingsModel;

// Friendship with the befriendable objects (the dog): points earned by
// petting, levels from the points, the level upgrades other features read,
// the free-petting cooldown. Tells each registered object its level and
// next engagement time; saves the group FriendshipModels.
class FriendshipModel : public ModelBase,
                        public IUpdateListener,
                        public Brask::IDisposable,
                        public IFriendshipUpgrades {
public:
    using Object = Gameplay::Companion::FriendshipableObject;

    // Takes the objects the scene-object registry holds by id.
    FriendshipModel(ScenesModel& scenes, SettingsModel& settings);
    // The same with the friendship settings themselves (null: no levels); `scenes` may be null.
    FriendshipModel(const FriendshipableObjectsSettings* settings, ScenesModel* scenes);

    // Every frame, once per registered object, with its record.
    Engine::Event<const FriendshipableObjectData&> EngagementTimeUpdated;
    // Every addition, with the points added.
    Engine::Event<int> OnFriendshipIncreased;

    FriendshipableObjectsModelSaveData& SaveableData() override { return _data; }

    void RegisterFriendshipableObject(Object& object);
    void UnregisterFriendshipableObject(Object& object);

    // Null when the id has no record.
    const FriendshipableObjectData* GetFriendshipableObjectData(FriendshipableObjectId id) const;
    int GetCurrentPoints(FriendshipableObjectId id) const;
    int GetCurrentLevel(FriendshipableObjectId id) const;
    int GetMaxLevel(FriendshipableObjectId id) const;
    bool HasMaxLevel(FriendshipableObjectId id) const;
    bool WillReachNewLevel(FriendshipableObjectId id, int pointsToAdd) const;

    void AddFriendshipPoints(FriendshipableObjectId id, int points);
    // Restarts the cooldown when asked, then starts the object's petting with the player's avatar.
    void EngageBaseInteraction(FriendshipableObjectId id, bool updateNextEngagementTime);
    // The local now is at or after the record's next engagement time.
    bool CanEngageWithFriendshipableObject(FriendshipableObjectId id) const;

    // The upgrades of the levels reached, in order.
    std::vector<FriendshipUpgradeConfig> GetActiveUpgradesForCurrentLevel(FriendshipableObjectId id) const;
    // The largest active percentage of that kind; 1 when none is active.
    float GetUpgradeMultiplier(FriendshipableObjectId id, FriendshipUpgradeType upgradeType) const override;

    // The settings of the id; null (logged) without them.
    const FriendshipableObjectSettings* Settings(FriendshipableObjectId id) const;

    void Update() override;
    void Dispose() override {}

protected:
    void OnDataLoaded() override;

private:
    Object* FindObject(FriendshipableObjectId id) const;
    void UpdateEngagementTimes();

    const FriendshipableObjectsSettings* _settings;
    ScenesModel* _scenes;
    std::vector<Engine::Ref<Object>> _objects;
    FriendshipableObjectsModelSaveData _data;
};

}  // namespace Tundralis
