/*
 * Keeps the friendship level and next engagement time pushed in from outside, and lists the object
 * in the scene registry from Awake to OnDestroy.
 */
#include "companion/FriendshipableObject.h"

#include "companion/LocalClock.h"
#include "platform/core/FieldReader.h"
#include "spine/registry/SceneObjectsRegistry.h"

namespace Tundralis::Gameplay::Companion {

void FriendshipableObject::ReadFields(Engine::FieldReader& fields) {
    _friendshipableObjectId = static_cast<FriendshipableObjectId>(
        fields.Int("_friendshipableObjectId", static_cast<int>(_friendshipableObjectId)));
}

// Equality counts as ready, so the initial time of 0 lets the object be engaged at once.
bool FriendshipableObject::CanBeEngaged() const { return LocalClock::NowSeconds() >= _nextEngagementTime; }

void FriendshipableObject::OnBaseInteractionEngaged(Gameplay::Character* character) { (void)character; }

void FriendshipableObject::UpdateEngagementTime(std::int64_t nextEngagementLocalSeconds) {
    _nextEngagementTime = nextEngagementLocalSeconds;
}

void FriendshipableObject::UpdateFriendshipLevel(int newFriendshipLevel) { _currentFriendshipLevel = newFriendshipLevel; }

void FriendshipableObject::Awake() {
    SceneObjectsRegistry::Include<FriendshipableObject>(static_cast<int>(_friendshipableObjectId), this);
}

// Exclude gets only the id, not the object, so the id must stay the same from Awake on or another
// entry would be addressed.
void FriendshipableObject::OnDestroy() {
    SceneObjectsRegistry::Exclude<FriendshipableObject>(static_cast<int>(_friendshipableObjectId));
}

}  // namespace Tundralis::Gameplay::Companion
