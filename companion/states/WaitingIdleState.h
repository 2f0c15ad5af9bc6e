#pragma once

#include "companion/states/CompanionStateBase.h"

namespace Tundralis::Gameplay::Companion {

// The dog stands still on request (at a ladder, in zones where it must wait).
class WaitingIdleState : public CompanionStateBase {
public:
    explicit WaitingIdleState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override {}
    void OnExit() override;
    // Withdraws the idle-waiting request, so the tree leaves the state.
    void ForceQuit() override;
};

}  // namespace Tundralis::Gameplay::Companion
