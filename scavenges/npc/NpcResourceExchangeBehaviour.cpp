/*
 * Runs one trade with an expedition NPC as a cancellable coroutine started from the window's
 * button. TryStart and End show and hide the window; OnButtonClick closes the point, creates
 * `_cts` and launches Exchange. The coroutine takes the player's items, waits for the cargo if one
 * was shown, hands over the NPC's items, waits for their flights and completes. `_cts` doubles as
 * the busy flag, and cancelling it through Dispose or the destructor keeps the coroutine from
 * touching the behaviour again.
 */
#include "scavenges/npc/NpcResourceExchangeBehaviour.h"

#include <vector>

#include "crafting/IFlyingResources.h"
#include "crafting/IItems2dDrop.h"
#include "framework/BraskLogger.h"
#include "items/catalogue/ItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/inventory/InventoryModel.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/async/WaitUntil.h"
#include "platform/core/Transform.h"
#include "scavenges/npc/Cargo.h"
#include "scavenges/npc/INpcExchangeSource.h"
#include "scavenges/npc/ISavedNpcVehicle.h"
#include "scavenges/npc/NpcWindowSupport.h"
#include "spine/models/IModelsHolder.h"
#include "spine/settings/SettingsModel.h"
#include "tasks/core/ModelsHolderExtensions.h"

namespace Tundralis::Gameplay {

NpcResourceExchangeBehaviour::~NpcResourceExchangeBehaviour() { Cancel(); }

void NpcResourceExchangeBehaviour::TryStart() {
    BaseNPCBehavior::TryStart();
    if (ResourceExchangeExpeditionNPC* npc = Npc())
        NpcWindowSupport::Show(Models, *npc, [this] { OnButtonClick(); });
}

void NpcResourceExchangeBehaviour::End() {
    BaseNPCBehavior::End();
    if (ResourceExchangeExpeditionNPC* npc = Npc()) NpcWindowSupport::Hide(Models, *npc);
}

void NpcResourceExchangeBehaviour::OnButtonClick() {
    // A second press during a running exchange is ignored, so the player's items are not taken
    // twice.
    if (_cts != nullptr) return;
    if (NpcInteraction* interaction = Interaction.Get()) interaction->SetInteractability(false);
    End();
    // The source is stored before Exchange starts, because the coroutine needs its token and
    // resets `_cts` itself at the end.
    _cts = std::make_unique<Engine::CancellationTokenSource>();
    Exchange(_cts->Token()).Forget();
}

void NpcResourceExchangeBehaviour::Cancel() {
    if (_cts != nullptr) _cts->Cancel();
    _cts.reset();
}

void NpcResourceExchangeBehaviour::Dispose() {
    Cancel();
    BaseNPCBehavior::Dispose();
}

Engine::Task<void> NpcResourceExchangeBehaviour::Exchange(Engine::CancellationToken token) {
    ResourceExchangeExpeditionNPC* npc = Npc();
    IModelsHolder* models = Models;
    if (npc == nullptr || models == nullptr) co_return;
    // The NPC may be destroyed during a wait, so it is checked through this reference afterwards.
    Engine::Ref<ResourceExchangeExpeditionNPC> self(npc);
    auto* inventory = models->Get<InventoryModel>(true);
    auto* settings = models->Get<SettingsModel>(true);
    const ItemsSettings* items = settings != nullptr ? settings->Local().Items<ItemsSettings>() : nullptr;
    const std::vector<ItemDropConfig>* playerDrops = nullptr;
    const std::vector<ItemDropConfig>* npcDrops = nullptr;
    auto* run = Tasks::ModelsHolderExtensions::Find<Expeditions::INpcExchangeSource>(models);
    const bool trades = run != nullptr && run->TryGetNpcExchange(playerDrops, npcDrops);
    Cargo* cargo = npc->RequiresCargoObject() ? npc->NpcCargo() : nullptr;
    bool cargoShown = false;
    if (trades) {
        for (const ItemDropConfig& drop : *playerDrops) {
            const ItemSettings* item = items != nullptr ? items->Get(drop.GetItemId(), true) : nullptr;
            // Equipment is logged and left in the inventory; the remaining drops are still
            // removed.
            if (item != nullptr && item->Category() == ItemCategory::Equipment) {
                Brask::BraskLogger::LogError(EquipmentMessage);
                continue;
            }
            if (inventory != nullptr) inventory->Remove(drop.GetItemId(), drop.Amount(), InventorySource);
        }
        if (auto* vehicle = dynamic_cast<ISavedNpcVehicle*>(npc->Vehicle())) vehicle->RemoveRsourcesFromSled();
        if (cargo != nullptr) {
            cargo->AppearCargo();
            cargoShown = true;
        }
    }
    npc->SetHasTraded();
    try {
        // Only a cargo that was made to appear is waited for: one never shown would hold the trade forever.
        if (cargoShown) {
            co_await Engine::NextFrame(token);
            // A cargo destroyed during the wait makes the reference null and ends the wait too.
            Engine::Ref<Cargo> watched(cargo);
            // Named: g++ 12 destroys the captures of an awaited temporary twice
            // (here the cargo's reference, freeing its life record early).
            Engine::WaitUntil appeared([watched] { return watched.Get() == nullptr || watched->IsVisible(); }, token);
            co_await appeared;
        }
        std::vector<ItemId> flying;
        if (trades && self) {
            auto* drop = Tasks::ModelsHolderExtensions::Find<IItems2dDrop>(models);
            Engine::Transform* holder = self->NpcResourceHolder();
            const glm::vec3 from = holder != nullptr ? holder->GetPosition() : self->GetTransform()->GetPosition();
            for (const ItemDropConfig& give : *npcDrops) {
                // The inventory is credited below whether or not the item also flies, and only
                // items that fly are waited for.
                if (self->AwaitForRerourcesPass() && drop != nullptr) {
                    drop->Drop2dItem(give.GetItemId(), give.Amount(), from, false, true);
                    flying.push_back(give.GetItemId());
                }
                if (inventory != nullptr) inventory->Add(give.GetItemId(), give.Amount(), InventorySource);
            }
        }
        if (!flying.empty())
            if (auto* flights = Tasks::ModelsHolderExtensions::Find<IFlyingResources>(models)) {
                // For two flying ids with 0 and 3 pending the predicate stays false; both must
                // reach 0. The list is captured by reference, which holds because it lives in the
                // coroutine's frame during the wait.
                co_await Engine::WaitUntil(
                    [flights, &flying] {
                        for (ItemId id : flying)
                            if (flights->GetPendingResources(id) > 0) return false;
                        return true;
                    },
                    token);
            }
    } catch (const Engine::OperationCanceled&) {
        co_return;
    }
    // Nothing of the behaviour is touched after a cancellation, since its destructor cancels too
    // and the object may be gone.
    if (token.IsCancellationRequested()) co_return;
    // Reset before Complete, so IsExchanging is already false for whoever hears of the completion.
    _cts.reset();
    Complete();
}

}  // namespace Tundralis::Gameplay
