#pragma once

#include <cstdint>

#include "crafting/ICompletionTimeProvider.h"
#include "crafting/idleloot/IActiveIdleLootGeneratorsGroup.h"

namespace Tundralis {

// The done time of an idle-loot group or a loot delivery for the skip-time offer.
class IdleLootCompletionTimeProvider final : public ICompletionTimeProvider {
public:
    explicit IdleLootCompletionTimeProvider(const IActiveIdleLootGeneratorsGroup* group) : _group(group) {}

    std::int64_t GetCompletionTimeStamp() const override { return _group != nullptr ? _group->DoneTime() : 0; }

private:
    const IActiveIdleLootGeneratorsGroup* _group;
};

}  // namespace Tundralis
