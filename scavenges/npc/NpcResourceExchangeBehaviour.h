#pragma once

#include <memory>

#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "scavenges/npc/BaseNPCBehavior.h"
#include "scavenges/npc/ResourceExchangeExpeditionNPC.h"

namespace Tundralis::Gameplay {

// Trading with an expedition NPC: on the window's button the player's
// resources go to the NPC, the sled's cargo is taken away, the NPC's own
// cargo shows up and its resources fly to the player; then it completes.
class NpcResourceExchangeBehaviour : public BaseNPCBehavior<ResourceExchangeExpeditionNPC> {
public:
    static constexpr const char* InventorySource = "ResourceExchanged";
    static constexpr const char* EquipmentMessage = "Trying to remove equipment which is not handled";

    using BaseNPCBehavior::BaseNPCBehavior;
    ~NpcResourceExchangeBehaviour() override;
    bool CanBeCompleted() const override { return true; }
    void TryStart() override;
    void End() override;
    // Cancels a running exchange: its wait ends and no later step runs.
    void Dispose() override;
    // The window's button.
    void OnButtonClick();
    bool IsExchanging() const { return _cts != nullptr; }

private:
    Engine::Task<void> Exchange(Engine::CancellationToken token);
    void Cancel();

    std::unique_ptr<Engine::CancellationTokenSource> _cts;
};

}  // namespace Tundralis::Gameplay
