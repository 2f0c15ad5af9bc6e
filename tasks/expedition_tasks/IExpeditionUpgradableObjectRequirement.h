#pragma once

#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis::Gameplay::Expeditions {

// An upgradable base object at its last level (ExpeditionUpgradableObjectRequirement implements it).
class IExpeditionUpgradableObjectRequirement {
public:
    virtual ~IExpeditionUpgradableObjectRequirement() = default;
    virtual UpgradableObjectId UpgradableId() const = 0;
};

}  // namespace Tundralis::Gameplay::Expeditions
