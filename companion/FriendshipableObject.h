#pragma once

#include <cstdint>

#include "platform/core/ClassBase.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis::Gameplay {
class Character;
}

namespace Tundralis::Gameplay::Companion {

// A scene object the player can befriend (the dog). The friendship model
// pushes its level and next engagement time in and starts its petting; it
// registers itself in the scene-object registry under its id.
class FriendshipableObject : public Engine::Component {
public:
    ENGINE_CLASS(FriendshipableObject, Component)
    void ReadFields(Engine::FieldReader& fields) override;

    Engine::Event<FriendshipableObject&> OnEngagementEnded;

    FriendshipableObjectId GetFriendshipableObjectId() const { return _friendshipableObjectId; }
    void SetFriendshipableObjectId(FriendshipableObjectId id) { _friendshipableObjectId = id; }
    int CurrentFriendshipLevel() const { return _currentFriendshipLevel; }
    // Local wall-clock seconds since 1970 (see LocalClock).
    std::int64_t NextEngagementTime() const { return _nextEngagementTime; }
    // The local clock's now is at or after the next engagement time.
    bool CanBeEngaged() const;

    // The player engaged it (petting); nothing here.
    virtual void OnBaseInteractionEngaged(Gameplay::Character* character);
    virtual void UpdateEngagementTime(std::int64_t nextEngagementLocalSeconds);
    virtual void UpdateFriendshipLevel(int newFriendshipLevel);

protected:
    void Awake() override;
    void OnDestroy() override;

    FriendshipableObjectId _friendshipableObjectId = FriendshipableObjectId::DogCompanion;
    std::int64_t _nextEngagementTime = 0;
    int _currentFriendshipLevel = 0;
};

}  // namespace Tundralis::Gameplay::Companion
