#pragma once

#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/ExpeditionNPC.h"

namespace Tundralis::Gameplay {

// Rescuing an NPC met on an expedition: one press of its window's button and
// the rescue is done, the point switched off for good.
class NpcSaveBehaviour : public BaseNPCBehavior<ExpeditionNPC> {
public:
    using BaseNPCBehavior::BaseNPCBehavior;
    bool CanBeCompleted() const override { return true; }
    void TryStart() override;
    void End() override;
    // The window's button.
    void OnButtonClick();
};

}  // namespace Tundralis::Gameplay
