#pragma once

#include <vector>

#include "companion/friendship/FriendshipableObjectSettings.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/core/ClassBase.h"
#include "platform/core/OrderedMap.h"
#include "spine/settings/remote/FriendshipableObjectId.h"

namespace Tundralis {

// The friendship rules of every befriendable object, by id (the settings
// collection's FriendshipableObjects asset).
class FriendshipableObjectsSettings : public Engine::ScriptableObject {
public:
    ENGINE_CLASS(FriendshipableObjectsSettings, ScriptableObject)
    void ReadFields(Engine::FieldReader& fields) override;

    // Logged ("Friendshipable object with id {0} not found in the settings!") and null when missing.
    const FriendshipableObjectSettings* Get(FriendshipableObjectId id) const;
    // The same, silent.
    const FriendshipableObjectSettings* Find(FriendshipableObjectId id) const;

    // For settings made in code; the first entry of an id wins, a repeat is logged.
    void SetObjects(std::vector<FriendshipableObjectSettings> objects);

private:
    std::vector<FriendshipableObjectSettings> _objects;
    Engine::OrderedMap<FriendshipableObjectId, const FriendshipableObjectSettings*> _byId;
};

}  // namespace Tundralis
