#pragma once

#include "scavenges/huntress/HuntressNpc.h"
#include "scavenges/npc/BaseNPCBehavior.h"

namespace Tundralis::Gameplay {

// The huntress at the base: a "Scavenge" prompt over her whose button opens
// her scavenge window. It never completes, so it never holds her point back.
class HuntressInteractionBehavior : public BaseNPCBehavior<HuntressNpc> {
public:
    static constexpr const char* ButtonText = "Scavenge";

    using BaseNPCBehavior::BaseNPCBehavior;
    bool CanBeCompleted() const override { return false; }
    void TryStart() override;
    void End() override;
};

}  // namespace Tundralis::Gameplay
