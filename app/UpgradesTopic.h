#pragma once

#include "app/StateModelTopic.h"

namespace Tundralis {
class UpgradableObjectsModel;
}

namespace Tundralis::Host {

// "upgrades": the levels the upgradable objects of the current gameplay state
// took from the save, and each state change of an object.
class UpgradesTopic : public StateModelTopic<UpgradableObjectsModel> {
private:
    void Listen(UpgradableObjectsModel& objects, GameStateBase& state) override;
    bool IsReady(const UpgradableObjectsModel& objects) const override;
};

}  // namespace Tundralis::Host
