#pragma once

#include "crafting/ICompletionTimeProvider.h"
#include "sdk/notifications/UpgradableObjectId.h"

namespace Tundralis {

class UpgradableObjectsModel;

// An upgradable object's upgrade done time for the skip offer. The object is
// looked up on each call: one the model lacks answers 0.
class ObjectUpgradeCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    ObjectUpgradeCompletionTimeProvider(const UpgradableObjectsModel& model, UpgradableObjectId id) : _model(model), _id(id) {}
    std::int64_t GetCompletionTimeStamp() const override;

private:
    const UpgradableObjectsModel& _model;
    UpgradableObjectId _id;
};

}  // namespace Tundralis
