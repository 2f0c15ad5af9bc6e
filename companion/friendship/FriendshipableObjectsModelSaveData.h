#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "companion/friendship/FriendshipableObjectData.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelDataBase.h"
#include "spine/scenes/Scene.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {

class FriendshipableObjectsSettings;

// The friendship records of the group FriendshipModels: one key per record,
// the id's name ("DogCompanion"), holding the record's JSON.
class FriendshipableObjectsModelSaveData final : public ModelDataBase {
public:
    using Records = Engine::OrderedMap<FriendshipableObjectId, FriendshipableObjectData>;

    // A fresh record for each id. `settings` may be null (no levels then).
    FriendshipableObjectsModelSaveData(const FriendshipableObjectsSettings* settings, Scene currentScene,
                                       const std::vector<FriendshipableObjectId>& ids);

    Brask::DataGroupKey DataGroupKey() const override { return Brask::DataGroupKey::FriendshipModels; }

    const Records& FriendshipableObjects() const { return _records; }
    Records& FriendshipableObjects() { return _records; }
    Scene CurrentScene() const { return _currentScene; }

    // Adds a fresh record unless one exists.
    void RegisterFriendshipableObject(FriendshipableObjectId id);
    void UnregisterFriendshipableObject(FriendshipableObjectId id);

    // A missing record is logged as information; the change is dropped.
    void AddFriendshipPoints(FriendshipableObjectId id, std::int32_t points);
    void SetNextEngagementAvailableAt(FriendshipableObjectId id, std::int64_t localSeconds);
    // The earliest representable time for a missing record (logged).
    std::int64_t GetNextEngagementAvailableAt(FriendshipableObjectId id) const;
    // 0 for a missing record (logged).
    std::int32_t GetFriendshipPoints(FriendshipableObjectId id) const;

    // These need the id's settings: 0 without them.
    int GetMaxLevel(FriendshipableObjectId id) const;
    int GetFriendshipableLevel(FriendshipableObjectId id, std::int64_t points) const;
    int GetCurrentLevel(FriendshipableObjectId id) const;

    // The key of a record: the id's name.
    static std::string KeyOf(FriendshipableObjectId id);

protected:
    void ProvideUpdates() override;
    void OnDataLoaded(const Brask::IModelDataUpdates& data) override;

private:
    const FriendshipableObjectData* Find(FriendshipableObjectId id) const;
    FriendshipableObjectData* Find(FriendshipableObjectId id);

    const FriendshipableObjectsSettings* _settings;
    Scene _currentScene;
    Records _records;
    std::string _text;  // reused by every save
};

}  // namespace Tundralis
