#pragma once

#include <string>

#include "platform/core/Event.h"
#include "sdk/notifications/IUpgradableObjectData.h"
#include "sdk/notifications/UpgradableObjectId.h"
#include "sdk/notifications/UpgradableObjectState.h"

namespace Tundralis {

// What story tasks use of the upgradable objects of the current scene.
class IUpgradableObjectsModel {
public:
    virtual ~IUpgradableObjectsModel() = default;

    // Null when the scene has no such object; logged unless nullExpected.
    virtual IUpgradableObjectData* GetUpgradableObject(UpgradableObjectId id, bool nullExpected) = 0;
    // (object, its new state).
    virtual Engine::Event<UpgradableObjectId, UpgradableObjectState>& UpgradableObjectStateChanged() = 0;
    // The store product of the resource pack offered at the object; empty when none.
    virtual const std::string& GetPackName(UpgradableObjectId) const {
        static const std::string none;
        return none;
    }
};

}  // namespace Tundralis
