#pragma once

#include "companion/ICompanionState.h"

namespace Tundralis::Gameplay::Companion {

// What every dog state shares: the companion it was built for, never owned.
class CompanionStateBase : public ICompanionState {
public:
    explicit CompanionStateBase(Companion* companion) : _companion(companion) {}
    Companion* GetCompanion() const override { return _companion; }

protected:
    Companion* _companion;
};

}  // namespace Tundralis::Gameplay::Companion
