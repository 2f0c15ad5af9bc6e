#pragma once

#include <functional>
#include <string>

#include "platform/core/Event.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "tasks/IStatefullObjectData.h"

namespace Tundralis {

// What story tasks and their view models read of a state-changeable object
// (StateChangeableObject implements it).
class IStateChangeableObject {
public:
    virtual ~IStateChangeableObject() = default;
    virtual int CurrentStateIndex() const = 0;
    // At the last state.
    virtual bool MaxState() const = 0;
    // The handler runs after each change of state, while the subscription lives.
    virtual Engine::Subscription SubscribeStateChanged(std::function<void()> handler) = 0;
    // Null before the object was initialised.
    virtual IStatefullObjectData* ObjectData() const = 0;
    virtual UpgradableObjectId UpgradableId() const = 0;
    // The object's GUID as text.
    virtual std::string GuidText() const = 0;
};

}  // namespace Tundralis
