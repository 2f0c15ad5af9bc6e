#pragma once

#include <string>

#include "framework/reactive/IReactiveProperty.h"

namespace Tundralis::UI {

// One stage of a pass in its window.
class IPassStageRowViewModel {
public:
    virtual ~IPassStageRowViewModel() = default;
    // "Stage 2"
    virtual Brask::Reactive::IReactiveProperty<std::string>& StageText() = 0;
    // The tokens from which the stage is reached ("30").
    virtual Brask::Reactive::IReactiveProperty<std::string>& RequirementText() = 0;
    virtual Brask::Reactive::IReactiveProperty<bool>& IsReached() = 0;
    // A tier open to the player has the stage unclaimed and reached.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimAvailable() = 0;
    // Every tier open to the player has the stage claimed.
    virtual Brask::Reactive::IReactiveProperty<bool>& IsClaimed() = 0;
    // Claims the stage of the first tier that can, the free tier first.
    virtual void Claim() = 0;
};

}  // namespace Tundralis::UI
