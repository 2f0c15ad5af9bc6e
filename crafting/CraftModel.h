#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crafting/CraftModelData.h"
#include "crafting/CraftSettings.h"
#include "crafting/ICraftClaimedSource.h"
#include "crafting/ICraftModel.h"
#include "crafting/ICraftNoticesSource.h"
#include "crafting/ICraftTimers.h"
#include "crafting/ICraftedItemsClaimedSource.h"
#include "crafting/IShovelPickup.h"
#include "crafting/IWorkshop.h"
#include "crafting/PhysicalWorkshop.h"
#include "crafting/VirtualWorkshop.h"
#include "crafting/ProcessingState.h"
#include "crafting/SlotState.h"
#include "framework/IDisposable.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/IUpdateListener.h"
#include "spine/models/ModelBase.h"

namespace KorvaneAudio {
class IClaimSound;
}
namespace Engine {
class ScriptableObject;
}
namespace Tundralis::Gameplay {
class IGameplayCameraFocus;
class IInteractable;
class IInteractionStartedSource;
class IItems2dDrop;
}  // namespace Tundralis::Gameplay

namespace Tundralis {

class ICraftAnalytics;
class ICrafterNPC;
class ICrafterWindows;
class IFlyingResources;
class InventoryModel;
class ItemsSettings;
class MultiCrafter;
class Workshop;

// Timed crafting in a gameplay scene (its scene workshops registered before it is made): one record per workshop with an absolute
// done time (Unix seconds, device clock), finished by the frame step, claimed,
// stopped or skipped by the windows; the big crafters' four-slot queues run in
// the same model. Collaborators not built yet are optional: a missing one
// skips only its step.
class CraftModel final : public ModelBase,
                         public IUpdateListener,
                         public Brask::IDisposable,
                         public ICraftModel,
                         public ICraftTimers,
                         public ICraftClaimedSource,
                         public ICraftedItemsClaimedSource,
                         public ICraftNoticesSource,
                         public IShovelPickup {
public:
    static constexpr int BigCrafterSlotCount = 4;
    using SlotState = Tundralis::SlotState;
    using RefundMap = Engine::OrderedMap<ItemId, int>;

    struct Collaborators {
        const ItemsSettings* itemsSettings = nullptr;
        IFlyingResources* flyingResources = nullptr;
        ICraftAnalytics* analytics = nullptr;
        KorvaneAudio::IClaimSound* claimSound = nullptr;
        // The zone of the analytics events: the current scene's name.
        std::string zoneName;
        // The remote "shouldHandleCorruptedCrafterSaves"; 1 repairs.
        int shouldHandleCorruptedCrafterSaves = 1;
        // The crafters of workshops that no crafter NPC of the scene lists (a state built without its scene).
        Engine::OrderedMap<WorkshopId, CrafterId> craftersByWorkshop;
        // The camera that frames a shown scene workshop.
        Gameplay::IGameplayCameraFocus* camera = nullptr;
        // The UI facade's crafter windows (virtual workshops).
        ICrafterWindows* crafterWindows = nullptr;
        // The avatar's interaction starts: a crafter NPC walked into raises its own.
        Gameplay::IInteractionStartedSource* interaction = nullptr;
        // The claimed products' icons flying from the workshop to the HUD.
        Gameplay::IItems2dDrop* drops = nullptr;
    };

    CraftModel(const CraftSettings& settings, InventoryModel& inventory, Collaborators collaborators);
    ~CraftModel() override;

    CraftModelData& SaveableData() override { return _data; }
    const CraftSettings& Settings() const { return _settings; }
    InventoryModel& Inventory() const { return _inventory; }

    // ---- operations ----
    void StartCraft(WorkshopId workshop, ItemId product, int count);
    void StartCraft(WorkshopId workshop, const ItemCraftSettings* recipe, int amount, const std::string& sourceOnRemoval,
                    const std::string& sourceForEvent, bool prepaid);
    void StartCraft(WorkshopId workshop, const std::string& sourceOnRemoval, const std::string& sourceForEvent,
                    bool prepaid);
    void StartBigCraft(WorkshopId workshop, bool prepaid);
    // Without a workshop, or with drop2dItem false, no icons fly.
    void ClaimCraftResult(WorkshopId workshop, bool drop2dItem = false, const Workshop* view = nullptr);
    // The claim kinds grant the product their own way, then run the common claim steps; each needs the
    // finished mark. Without the equipment or global stats manager nothing is granted (logged).
    void ClaimWeaponCraftResult(WorkshopId workshop, const EquipmentItemCraftSettings& recipe);
    void ClaimGlobalStatModificatorItemResult(WorkshopId workshop, const GlobalStatModificatorItemCraftSettings& recipe,
                                              const std::string& source);
    void ClaimUpgradableCraftItemResult(WorkshopId workshop, const UpgradableItemCraftSettings& recipe,
                                        const std::string& source);
    void StopCraft(WorkshopId workshop);
    void SkipTime(WorkshopId workshop, std::int64_t secondsToSkip, bool withAds, bool shouldSkipSlotsTime);
    void AddTradedWorkshop(CrafterId crafter, WorkshopId workshop);
    bool CheckWorkshopTraded(CrafterId crafter, WorkshopId workshop) const;
    void CraftAndClaimInitialTool();
    bool PickupShovel(ItemId shovel) override;

    // ---- queries ----
    const ICraftingItem* GetCraftingItem(WorkshopId workshop) const;
    const CraftModelData::CraftingItemsTable& GetAllCraftingItems() const { return _data.CraftingItems(); }
    ProcessingState GetWorkshopState(WorkshopId workshop) const;
    // Any of the given workshops has a record (running or finished) / a running one.
    bool CheckAnyCrafting(const std::vector<WorkshopId>& workshops) const;
    bool CheckAnyCraftInProgress(const std::vector<WorkshopId>& workshops) const;
    // The same over the crafter's workshop list, in order.
    bool CheckAnyCrafting(const ICrafterNPC& crafter) const;
    bool CheckAnyCraftInProgress(const ICrafterNPC& crafter) const;
    int GetTotalAmountOfCraftedItems(ItemId item) const;
    int GetCountEverCrafted(ItemId item) const { return GetTotalAmountOfCraftedItems(item); }
    int GetAmountCrafting(ItemId item) const override;
    float GetTotalCraftDuration(WorkshopId workshop) const;
    int GetAmountRemaining(const ItemCraftRequirement& requirement, ItemId product, int amount,
                           bool isBigCrafterCraft) const override;
    CrafterId GetCrafterId(WorkshopId workshop) const override;

    // ---- workshops and crafter NPCs of the scene ----
    // The crafter NPCs whose NPC settings are that very asset.
    std::vector<MultiCrafter*> GetNpcCrafters(const Engine::ScriptableObject* npcSettings) const;
    // From the scene registry; null when the scene has none of the id.
    MultiCrafter* GetMultiCrafter(CrafterId crafter) const;
    IWorkshop* GetPrimaryWorkshop(WorkshopId workshop) const;
    // Every workshop registered for the id, in registration order; null when none.
    const std::vector<IWorkshop*>* GetWorkshops(WorkshopId workshop) const;
    PhysicalWorkshop* GetPhysicalWorkshop(WorkshopId workshop) const;
    VirtualWorkshop* GetvirtualWorkshop(WorkshopId workshop) const;
    std::vector<IWorkshop*> DistinctWorkshops() const;
    std::vector<PhysicalWorkshop*> PhysicalWorkshops() const;
    std::vector<VirtualWorkshop*> VirtualWorkshops() const;

    // ---- big-crafter slots ----
    const BigCrafterSlotsDataSerializable* GetCrafterSlots(CrafterId crafter) const;
    void AddPendingSlot(WorkshopId workshop, CrafterId crafter);
    void ClaimCompletedSlot(int index, CrafterId crafter);
    bool CheckHasAvailableSlot(CrafterId crafter) const;
    std::int64_t GetSlotStartTime(CrafterId crafter) const;
    SlotState GetSlotState(const BigCrafterSlotDataSerializable& slot) const;
    SlotState GetSlotState(int index, CrafterId crafter, WorkshopId workshop) const;
    bool CheckInSlot(WorkshopId workshop) const;
    bool CheckInSlot(ItemId product) const;

    // ---- events ----
    Engine::Event<WorkshopId, ItemId>& CraftStarted() { return _craftStarted; }
    Engine::Event<CrafterId>& CraftClaimed() override { return _craftClaimed; }
    Engine::Event<WorkshopId, ItemId, int>& CraftedItemsClaimed() override { return _craftedItemsClaimed; }
    Engine::Event<>& TradedWorkshopsChanged() { return _tradedWorkshopsChanged; }
    Engine::Event<WorkshopId, const RefundMap&, ItemId, int>& CraftStopped() { return _craftStopped; }
    Engine::Event<>& SlotsUpdated() { return _slotsUpdated; }
    Engine::Event<WorkshopId, SlotState>& SlotStateChanged() { return _slotStateChanged; }

    // ICraftNoticesSource
    std::vector<WorkshopInfo> DistinctWorkshopInfos() const override;
    std::optional<WorkshopInfo> GetPrimaryWorkshopInfo(WorkshopId workshop) const override;
    Engine::Event<WorkshopId, ItemId>& CraftFinished() override { return _craftFinished; }

    // ICraftTimers
    std::vector<std::pair<WorkshopId, CraftingItemRecord>> GetAllCraftingItemRecords() const override;
    std::optional<CraftingItemRecord> GetCraftingItemRecord(WorkshopId workshop) const override;

    void Update() override;
    void Dispose() override;

    static std::int64_t Now();

protected:
    void OnDataLoaded() override;

private:
    const ItemCraftSettings* RecipeFor(WorkshopId workshop, ItemId product) const;
    bool IsGatheringTool(ItemId product) const;
    std::vector<ItemTypeAmountPair> SpendOnClaimOf(const ItemCraftSettings& recipe) const;
    void Finish(WorkshopId workshop, CraftingItemSerializable& record);
    void QueueClaim(ItemId product, int reward);
    // The record when it can be claimed by a claim kind (present and finished); logged otherwise.
    const CraftingItemSerializable* FinishedRecord(WorkshopId workshop) const;
    void ProcessClaimedItems(WorkshopId workshop, const std::string& tag);
    void CreateEquipment(ItemId product, const std::string& source);
    void UpdateSlots(std::int64_t now);
    int SlotDuration(WorkshopId workshop) const;
    void ShiftSlots(WorkshopId workshop, std::int64_t seconds);
    void RepairMissingSlotCrafts();
    void SetWorkshopsState(WorkshopId workshop, ProcessingState state);
    void ApplyTradedWorkshops();
    void OnInteractionStarted(Gameplay::IInteractable& interactable);
    WorkshopInfo InfoOf(const IWorkshop& workshop) const;

    const CraftSettings& _settings;
    InventoryModel& _inventory;
    Collaborators _c;
    CraftModelData _data;
    std::vector<WorkshopId> _finishedThisFrame;
    std::vector<CrafterId> _slotCrafters;
    // The workshops of each id: one physical workshop per scene workshop (ids are unique in a
    // scene), then virtual ones; nothing in the game makes a virtual workshop yet.
    Engine::OrderedMap<WorkshopId, std::unique_ptr<PhysicalWorkshop>> _physicalWorkshops;
    Engine::OrderedMap<WorkshopId, std::unique_ptr<VirtualWorkshop>> _virtualWorkshops;
    Engine::OrderedMap<WorkshopId, std::vector<IWorkshop*>> _allWorkshops;
    Engine::OrderedMap<WorkshopId, IWorkshop*> _distinctWorkshops;
    Engine::OrderedMap<WorkshopId, CrafterId> _craftersByWorkshop;
    Engine::Subscription _interactionStarted;

    Engine::Event<WorkshopId, ItemId> _craftStarted;
    Engine::Event<WorkshopId, ItemId> _craftFinished;
    Engine::Event<CrafterId> _craftClaimed;
    Engine::Event<WorkshopId, ItemId, int> _craftedItemsClaimed;
    Engine::Event<> _tradedWorkshopsChanged;
    Engine::Event<WorkshopId, const RefundMap&, ItemId, int> _craftStopped;
    Engine::Event<> _slotsUpdated;
    Engine::Event<WorkshopId, SlotState> _slotStateChanged;
};

}  // namespace Tundralis
