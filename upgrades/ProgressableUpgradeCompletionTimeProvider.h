#pragma once

#include "crafting/ICompletionTimeProvider.h"
#include "tasks/kinds/ProgressableId.h"

namespace Tundralis {

class ProgressablesModel;

// A progressable's running upgrade done time for the skip offer. The record is
// looked up on each call, so a claimed upgrade answers 0 instead of a freed
// record's time.
class ProgressableUpgradeCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    ProgressableUpgradeCompletionTimeProvider(const ProgressablesModel& model, ProgressableId id) : _model(model), _id(id) {}
    std::int64_t GetCompletionTimeStamp() const override;

private:
    const ProgressablesModel& _model;
    ProgressableId _id;
};

}  // namespace Tundralis
