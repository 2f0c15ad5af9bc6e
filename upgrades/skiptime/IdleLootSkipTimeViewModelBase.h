#pragma once

#include <cstdint>
#include <string>

#include "crafting/idleloot/IdleLootCompletionTimeProvider.h"
#include "upgrades/skiptime/SkipTimeViewModelBase.h"

namespace Tundralis {

// The offer over an idle-loot timer, an idle-loot group's cycle or a loot
// delivery: both skip the remote idle-loot seconds under the idle-loot advert
// placement. A kind says what it skips and calls Start().
class IdleLootSkipTimeViewModelBase : public SkipTimeViewModelBase {
public:
    std::string AdPlacement() const final { return "rew_SkipIdleLootTime"; }
    std::int64_t TimeToSkipForAd() const final { return _forAd; }
    std::int64_t TimeToSkipForGems() const final { return _forGems; }

protected:
    IdleLootSkipTimeViewModelBase(SkipTimeOfferContext context, const IActiveIdleLootGeneratorsGroup* timer);

private:
    IdleLootCompletionTimeProvider _provider;
    std::int64_t _forAd = 0;
    std::int64_t _forGems = 0;
};

}  // namespace Tundralis
