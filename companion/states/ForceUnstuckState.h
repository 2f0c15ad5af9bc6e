#pragma once

#include "companion/states/CompanionStateBase.h"
#include "platform/async/Task.h"

namespace Tundralis::Gameplay::Companion {

// Teleports the dog back to the player when it is stuck, too far away or
// left behind in a cold zone; it then stays here until the tree moves on.
class ForceUnstuckState : public CompanionStateBase {
public:
    explicit ForceUnstuckState(Companion* companion) : CompanionStateBase(companion) {}

    std::type_index DataTypeForState() const override;
    void OnEnter() override;
    void Tick() override {}
    void OnExit() override {}

private:
    // The teleport runs on unawaited; its frame goes with the state.
    Engine::Task<void> _teleport;
};

}  // namespace Tundralis::Gameplay::Companion
