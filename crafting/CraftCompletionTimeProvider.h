#pragma once

#include "crafting/ICompletionTimeProvider.h"
#include "crafting/WorkshopId.h"

namespace Tundralis {

class CraftModel;

// A workshop's craft done time. The record is looked up on each call, so a
// claimed or stopped craft answers 0 instead of a freed record's time.
class CraftCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    CraftCompletionTimeProvider(const CraftModel& model, WorkshopId workshop) : _model(model), _workshop(workshop) {}

    std::int64_t GetCompletionTimeStamp() const override;

private:
    const CraftModel& _model;
    WorkshopId _workshop;
};

}  // namespace Tundralis
