/*
 * Turns game events into analytics records and passes them to one batcher. The constructor
 * subscribes handlers to the inventory, equipment, expedition, scavenge, mission and pass events,
 * and other systems add craft and upgrade records through the Add methods. Update steps the
 * batcher, while losing focus, pausing, quitting and disposing send the queue at once. Snapshots
 * of the player, the resources and the equipment are queued on gaining focus, on quitting and on a
 * first load. Player, scavenge and expedition records also need the registered gathering model and
 * are skipped without it.
 */
#include "sdk/analytics/AnalyticsModel.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/EnumTraits.h"
#include "items/catalogue/GatheringToolItemSettings.h"
#include "items/catalogue/ItemsSettings.h"
#include "items/IItem.h"
#include "items/inventory/EquipmentManager.h"
#include "items/inventory/EquipmentSlot.h"
#include "items/inventory/EquipmentType.h"
#include "items/inventory/IEquipment.h"
#include "items/inventory/InventoryModel.h"
#include "items/IUpgradableItem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "sdk/analytics/CurrencyParameters.h"
#include "sdk/analytics/IAnalyticsEventSink.h"
#include "sdk/analytics/IDailyMissionsEvents.h"
#include "sdk/analytics/IExpeditionMilestones.h"
#include "sdk/analytics/IGatheringToolLevels.h"
#include "sdk/analytics/IScavengeMilestones.h"
#include "sdk/analytics/IScavengePassEvents.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/remote/AnalyticsRemoteSettings.h"
#include "spine/settings/SettingsModel.h"

namespace Tundralis {

namespace {

// Stands in for a missing sink, so the batcher always has one.
class NoSink final : public IAnalyticsEventSink {
public:
    void SendEvent(std::string_view, std::string_view) override {}
    void SendSoftIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendSoftOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardIncomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
    void SendHardOutcomeEvent(std::int64_t, std::int64_t, std::string_view) override {}
};

// One shared sink, created on first use and alive until the program ends, so the reference the
// batcher keeps stays valid.
NoSink& Nowhere() {
    static NoSink sink;
    return sink;
}

// A failing record is dropped; play goes on.
template <typename F>
void Guarded(const char* what, F&& body) {
    // Catches what derives from std::exception; anything else passes on to the code that raised
    // the event.
    try {
        body();
    } catch (const std::exception& error) {
        Engine::Log::Warning(std::string("[Analytics] ") + what + " dropped: " + error.what());
    }
}

std::string ItemName(ItemId id) { return std::string(ItemIdName(id)); }

}  // namespace

AnalyticsModel::AnalyticsModel(Collaborators collaborators) : _c(collaborators) {
    // Remote settings are read only when the settings model says it has them; a null analytics
    // section falls back to the built-in defaults, like a missing remote.
    const AnalyticsRemoteSettings* remote =
        _c.settings != nullptr && _c.settings->HasRemote() ? _c.settings->Remote().AnalyticsSettings() : nullptr;
    // A local is enough, because the batcher takes the wait time and the switch by value.
    const AnalyticsRemoteSettings builtIn;
    const AnalyticsRemoteSettings& analytics = remote != nullptr ? *remote : builtIn;
    // Batching is on only for the exact value 1; with any other value each record is sent as soon
    // as it is queued.
    _batcher = std::make_unique<AnalyticsBatcher>(_c.sink != nullptr ? *_c.sink : Nowhere(),
                                                  analytics.AnalyticsBatchSendWaitTime(),
                                                  analytics.AnalyticsBatchEnabled() == 1, true);
    if (_c.inventory != nullptr) {
        // Twice, as two listeners: the currency record, then the movement.
        _subscriptions.emplace_back(_c.inventory->ItemChanged,
                                    [this](ItemId id, int delta, const std::string& source) {
                                        OnCurrencyChanged(id, delta, source);
                                    });
        _subscriptions.emplace_back(_c.inventory->ItemChanged,
                                    [this](ItemId id, int delta, const std::string& source) {
                                        OnResourceMovement(id, delta, source);
                                    });
        // If the cast fails, _equipment is null: no equipment movements are followed, combat stats
        // read 0 and the equipment lists stay empty.
        _equipment = dynamic_cast<EquipmentManager*>(_c.inventory->EquipmentManager());
    }
    if (_equipment != nullptr) {
        // The three equipment events share this handler; the movement type they pass tells a gain
        // from a loss.
        auto movement = [this](IEquipment& equipment, ResourceMovementType type, const std::string& source) {
            OnEquipmentMovement(equipment, type, source);
        };
        _subscriptions.emplace_back(_equipment->EquippedItemsChanged, movement);
        _subscriptions.emplace_back(_equipment->EquipmentModified, movement);
        _subscriptions.emplace_back(_equipment->EquipmentCreated, movement);
    }
    if (auto* expeditions = _c.expeditionMilestones) {
        using Milestone = ExpeditionMilestone;
        // The listener copies the milestone, because this helper and its parameters are gone once
        // the constructor returns.
        auto follow = [this](Gameplay::Expeditions::IExpeditionMilestones::MilestoneEvent& event, Milestone milestone) {
            _subscriptions.emplace_back(event, [this, milestone](const SerializableGuid& expedition,
                                                                 const SerializableGuid& segment,
                                                                 const std::string& name) {
                OnExpeditionMilestone(milestone, expedition, segment, name);
            });
        };
        follow(expeditions->ExpeditionStartedEvent(), Milestone::Started);
        follow(expeditions->ExpeditionLoadedEvent(), Milestone::Loaded);
        follow(expeditions->ExpeditionFailedEvent(), Milestone::Failed);
        follow(expeditions->ExpeditionCompletedEvent(), Milestone::Completed);
        follow(expeditions->ExpeditionEndedEvent(), Milestone::Ended);
    }
    // Loading a scavenge is reported as its start and leaving it as its end.
    if (auto* scavenges = _c.scavenges) {
        _subscriptions.emplace_back(scavenges->ScavengeLoadedEvent(),
                                    [this](Scavenge* scavenge) { OnScavengeMilestone(scavenge, true); });
        _subscriptions.emplace_back(scavenges->ScavengeExited(),
                                    [this](Scavenge* scavenge) { OnScavengeMilestone(scavenge, false); });
    }
    if (_c.dailyMissions != nullptr)
        _subscriptions.emplace_back(_c.dailyMissions->MissionClaimed(),
                                    [this](const std::string& name, const std::string& type, int points) {
                                        AddEvent(AnalyticsRecords::MissionCompleted(name, type, points));
                                    });
    // The claimed item goes into the record as its numeric id, not as its name as in the craft
    // records.
    if (_c.scavengePass != nullptr)
        _subscriptions.emplace_back(_c.scavengePass->RewardClaimed(), [this](ItemId item) {
            AddEvent(AnalyticsRecords::ScavengePassRewardClaimed(static_cast<int>(item)));
        });
}

// Equipped items in these slots go into the weapons list of the player, scavenge and expedition
// records.
const std::vector<EquipmentSlot>& AnalyticsModel::WeaponEquipmentSlots() {
    static const std::vector<EquipmentSlot> slots = {EquipmentSlot::Gun, EquipmentSlot::SpecialWeapon,
                                                     EquipmentSlot::Sniper};
    return slots;
}

// Snowbike skins are in neither list; QueuePlayerState reports them in a field of their own.
const std::vector<EquipmentSlot>& AnalyticsModel::GearEquipmentSlots() {
    static const std::vector<EquipmentSlot> slots = {EquipmentSlot::Outfit, EquipmentSlot::Backpack,
                                                     EquipmentSlot::AxeSkin, EquipmentSlot::ShovelSkin};
    return slots;
}

void AnalyticsModel::RegisterCharacterGatheringModel(const Gameplay::IGatheringToolLevels* gathering) {
    // Refused after Dispose, which clears the pointer so that it cannot outlive the gathering
    // model.
    if (!_isDisposed) _gathering = gathering;
}

AnalyticsModel::~AnalyticsModel() { Dispose(); }

void AnalyticsModel::Dispose() {
    // The exchange lets the body run once, so an explicit Dispose followed by the destructor does
    // the work a single time.
    if (std::exchange(_isDisposed, true)) return;
    // The batcher does not send its queue when destroyed, so what is waiting has to go out now.
    _batcher->SendAll();
    _subscriptions.clear();
    // The gathering model may go before this one.
    _gathering = nullptr;
}

void AnalyticsModel::Update() { _batcher->Step(Engine::Time::UnscaledDeltaTime()); }

void AnalyticsModel::OnApplicationFocus(bool focus) {
    // Coming back queues fresh snapshots that wait for the batch; leaving sends what is queued,
    // since the game may not run again.
    if (focus) QueueStateEvents();
    else _batcher->SendAll();
}

void AnalyticsModel::OnApplicationPause(bool pause) {
    // Resuming needs nothing here: the snapshots are queued by the focus handler.
    if (pause) _batcher->SendAll();
}

void AnalyticsModel::OnApplicationQuit() {
    // Queued before the send, so the final snapshots leave with the last batch; no later Update
    // would send them.
    QueueStateEvents();
    _batcher->SendAll();
}

// The batcher takes ownership and ignores a null record. A record whose merge key is already
// queued is merged into that entry.
void AnalyticsModel::AddEvent(std::unique_ptr<IBatch> record) { _batcher->Queue(std::move(record)); }

void AnalyticsModel::SendInitialEvents(bool isFirstLoad) {
    // Later loads add nothing here; their snapshots come from the focus and quit handlers.
    if (isFirstLoad) QueueStateEvents();
}

// ---- zone ----

std::string AnalyticsModel::SceneName() const {
    // Without a scenes model the zone reads as the text of Scene::None.
    return _c.scenes != nullptr ? SceneText(_c.scenes->CurrentScene()) : SceneText(Scene::None);
}

std::string AnalyticsModel::ZoneName() const {
    // A running expedition takes precedence over the scene, so movements during it share one zone
    // name whatever scene is loaded.
    if (_c.expeditions != nullptr && _c.expeditions->IsExpeditionActive()) return ExpeditionZone;
    return SceneName();
}

// ---- state events ----

void AnalyticsModel::QueueStateEvents() {
    QueuePlayerState();
    QueueResourceState();
    QueueEquipmentState();
}

int AnalyticsModel::CombatStatValue(CombatStat stat) const {
    // Without equipment the stat is reported as 0, and the record is still sent.
    return _equipment != nullptr ? _equipment->GetCombatStatValue(stat) : 0;
}

void AnalyticsModel::FillEquipmentLists() {
    // The lists are members refilled for each record, so they are cleared before the null check;
    // otherwise a record could carry the equipment of an earlier one. Callers must fill them right
    // before building their record.
    _equippedWeapons.clear();
    _equippedGear.clear();
    if (_equipment == nullptr) return;
    const auto listed = [](const std::vector<EquipmentSlot>& slots, EquipmentSlot slot) {
        return std::find(slots.begin(), slots.end(), slot) != slots.end();
    };
    for (const Equipment* equipped : _equipment->GetAllEquippedItems()) {
        // Items that do not implement IEquipment have no slot or level to report and are left out.
        const auto* equipment = dynamic_cast<const IEquipment*>(equipped);
        if (equipment == nullptr) continue;
        // The slot decides the list, and an item in neither slot list is left out.
        if (listed(WeaponEquipmentSlots(), equipment->Slot()))
            _equippedWeapons.push_back({equipment->NameSingular(), equipment->Level()});
        else if (listed(GearEquipmentSlots(), equipment->Slot()))
            _equippedGear.push_back({equipment->NameSingular(), equipment->Level()});
    }
}

void AnalyticsModel::QueuePlayerState() {
    // The tool levels come from the gathering model, so without it there is no player record; the
    // resource and equipment snapshots are still queued.
    if (_gathering == nullptr) return;
    FillEquipmentLists();
    // 0 is reported when no snowbike skin is equipped.
    int bikeSkin = 0;
    if (_equipment != nullptr)
        for (const Equipment* equipped : _equipment->GetAllEquippedItems()) {
            const auto* equipment = dynamic_cast<const IEquipment*>(equipped);
            if (equipment != nullptr && equipment->Slot() == EquipmentSlot::SnowbikeSkin)
                bikeSkin = static_cast<int>(equipment->Id());
        }
    AddEvent(AnalyticsRecords::PlayerState(CombatStatValue(CombatStat::WeaponPower),
                                           CombatStatValue(CombatStat::SniperLevel), _gathering->MainToolLevel(),
                                           _gathering->ShovelToolLevel(), _equippedWeapons, _equippedGear, bikeSkin));
}

void AnalyticsModel::QueueResourceState() {
    if (_c.inventory == nullptr) return;
    AnalyticsRecords::NamedAmounts resources;
    // Lists the items the inventory holds at this moment by name and amount; an empty inventory
    // still queues a record, with an empty list.
    for (const IItem* item : _c.inventory->ExistingItems())
        if (item != nullptr) resources.emplace_back(ItemName(item->Id()), item->Amount());
    AddEvent(AnalyticsRecords::ResourceState(resources));
}

void AnalyticsModel::QueueEquipmentState() {
    if (_equipment == nullptr) return;
    std::vector<EquipmentStateEntry> entries;
    // Covers all owned equipment, worn or not, unlike the lists in the player record.
    for (const Equipment* owned : _equipment->GetAllEquipment()) {
        const auto* equipment = dynamic_cast<const IEquipment*>(owned);
        if (equipment == nullptr) continue;
        // Rarity goes out as a number, while the type and the slot go out as their enum names.
        entries.push_back({equipment->NameSingular(), equipment->Level(), static_cast<int>(equipment->Rarity()),
                           std::string(Brask::EnumName(equipment->EquipmentType())),
                           std::string(Brask::EnumName(equipment->Slot()))});
    }
    AddEvent(AnalyticsRecords::EquipmentState(entries));
}

// ---- expedition and scavenge milestones ----

void AnalyticsModel::FillCollectedResources() {
    // Cleared first, so with neither an expedition nor a scavenge active the list is empty rather
    // than left over from the last record.
    _collectedResources.clear();
    std::vector<std::pair<ItemId, int>> collected;
    // An active expedition is asked first; the scavenge's items are used only when no expedition
    // is active.
    if (_c.expeditionMilestones != nullptr && _c.expeditionMilestones->IsExpeditionActive())
        collected = _c.expeditionMilestones->CollectedItemsOfExpedition();
    else if (_c.scavenges != nullptr && _c.scavenges->IsScavengeActive())
        collected = _c.scavenges->CollectedItemsOfActiveScavenge();
    for (const auto& entry : collected) _collectedResources.push_back({ItemName(entry.first), entry.second});
}

void AnalyticsModel::OnScavengeMilestone(Scavenge* scavenge, bool started) {
    // Checked before the guarded part, because the body dereferences both pointers.
    if (scavenge == nullptr || _c.scavenges == nullptr) return;
    Guarded(started ? "scavenge_started" : "scavenge_ended", [&] {
        if (_gathering == nullptr) return;
        const std::string zone = _c.scavenges->ScavengeZoneName(*scavenge);
        // Refills both lists, though this record uses only the weapons.
        FillEquipmentLists();
        AddEvent(AnalyticsRecords::ScavengeEvent(started ? "scavenge_started" : "scavenge_ended", zone,
                                                 _gathering->MainToolLevel(),
                                                 CombatStatValue(CombatStat::WeaponPower), _equippedWeapons));
    });
}

void AnalyticsModel::OnExpeditionMilestone(ExpeditionMilestone milestone, const SerializableGuid& expeditionId,
                                           const SerializableGuid& segmentId, const std::string& expeditionName) {
    Guarded("expedition milestone", [&] {
        // Expedition records without a gathering model are skipped whole, not sent with a tool
        // level of 0.
        if (_gathering == nullptr || _c.expeditionMilestones == nullptr) return;
        // Name and id are joined, so two expeditions with the same name stay apart: one named
        // Ridge gives "Ridge id: " followed by its id.
        const std::string zone = expeditionName + " id: " + expeditionId.ToString();
        const std::string segment = segmentId.ToString();
        FillEquipmentLists();
        const int toolLevel = _gathering->MainToolLevel();
        const int combatPower = CombatStatValue(CombatStat::WeaponPower);
        const auto& expeditions = *_c.expeditionMilestones;
        // Deaths are asked for only while an expedition is active; a milestone raised after that
        // reports 0.
        const int deaths = expeditions.IsExpeditionActive() ? expeditions.CurrentExpeditionDeaths() : 0;
        switch (milestone) {
            case ExpeditionMilestone::Started:
                AddEvent(AnalyticsRecords::ExpeditionStarted(zone, segment, toolLevel, combatPower, _equippedWeapons,
                                                             _equippedGear));
                break;
            case ExpeditionMilestone::Loaded:
                AddEvent(AnalyticsRecords::ExpeditionLoaded("expedition_loaded", zone, segment));
                break;
            case ExpeditionMilestone::Failed:
                // A failure uses the same record shape as loading, with only the event name
                // changed, so it carries no equipment or loot.
                AddEvent(AnalyticsRecords::ExpeditionLoaded("expedition_fail", zone, segment));
                break;
            case ExpeditionMilestone::Completed:
            // Completion and end build the same record under two names; only the end also takes a
            // resource snapshot.
            case ExpeditionMilestone::Ended: {
                const bool ended = milestone == ExpeditionMilestone::Ended;
                // Queued first, so the resource snapshot stands ahead of the end record in the
                // batch.
                if (ended) QueueResourceState();
                // Must run just before the record is built, since it refills the member list
                // passed below.
                FillCollectedResources();
                AddEvent(AnalyticsRecords::ExpeditionCompleted(ended ? "expedition_ended" : "expedition_complete",
                                                               zone, toolLevel, combatPower, _equippedWeapons,
                                                               _equippedGear, _collectedResources, deaths));
                break;
            }
        }
    });
}

// ---- inventory and equipment movements ----

void AnalyticsModel::OnCurrencyChanged(ItemId id, int delta, const std::string& source) {
    Guarded("currency change", [&] {
        // A change of zero is no movement, and without an inventory there is no balance to read.
        if (delta == 0 || _c.inventory == nullptr) return;
        const bool soft = id == ItemId::Coins;
        // Coins count as soft currency and gems as hard; other items are left to
        // OnResourceMovement.
        if (!soft && id != ItemId::Gems) return;
        const std::int64_t balance = _c.inventory->GetAmount(id);
        // Spending 30 of 100 coins leaves a balance of 70 with a delta of -30, so the total is 70
        // + 30 = 100 and the amount sent is 30.
        const std::int64_t total = balance - delta;  // the balance before the change
        const bool incoming = delta >= 1;
        // The delta is widened before it is negated, because the lowest int has no positive
        // counterpart in 32 bits.
        _currency.Set(soft, incoming, incoming ? delta : -std::int64_t(delta), total, source);
        // Queued by reference, so the batcher copies it or merges it, and _currency can be
        // refilled on the next change.
        _batcher->Queue(_currency);
    });
}

void AnalyticsModel::OnResourceMovement(ItemId id, int delta, const std::string& source) {
    Guarded("resource movement", [&] {
        // There is no currency filter here: a change of coins or gems gives this record as well as
        // the currency one.
        if (delta == 0 || _c.inventory == nullptr) return;
        std::string resource = ItemName(id);
        const ItemsSettings* items = _c.settings != nullptr ? _c.settings->Local().Items<ItemsSettings>() : nullptr;
        // Gathering tools are reported by level instead of by item name, so a level 3 tool becomes
        // "Tool_3". Without item settings the plain name stays.
        if (const ItemSettings* settings = items != nullptr ? items->Get(id, true) : nullptr)
            if (const auto* tool = dynamic_cast<const GatheringToolItemSettings*>(settings))
                resource = "Tool_" + std::to_string(tool->Level());
        // The amount held before the change: gaining 5 and ending with 12 gives 7. The record
        // carries the size of the change without its sign; the direction is in the text.
        const int total = _c.inventory->GetAmount(id) - delta;
        _batcher->Queue(AnalyticsRecords::ResourceMovement(_movement, ZoneName(), delta < 0 ? "Outcome" : "Income",
                                                           resource, delta < 0 ? -delta : delta, total, source, GameMode));
    });
}

void AnalyticsModel::OnEquipmentMovement(IEquipment& equipment, ResourceMovementType type, const std::string& source) {
    Guarded("equipment movement", [&] {
        // Putting an item on or taking it off changes nothing in what the player owns, so those
        // two sources give no record.
        if (source == "EquipmentEquipped" || source == "EquipmentUnequipped" || _equipment == nullptr) return;
        // Counts the owned pieces with the same id, from which the number before the event is
        // worked out.
        const int owned = static_cast<int>(_equipment->GetAllEquipmentWithId(equipment.Id()).size());
        int total = 0;
        // Rebuilds the count before the change: 2 left after a loss gives 3, and 3 held after a
        // gain gives 2, never below 0. Other movement types report 0.
        if (type == ResourceMovementType::Outcome) total = owned + 1;
        else if (type == ResourceMovementType::Income) total = std::max(0, owned - 1);
        // Each event stands for a single piece, hence the fixed amount of 1.
        _batcher->Queue(AnalyticsRecords::ResourceMovement(_movement, ZoneName(), Brask::EnumName(type),
                                                           ItemName(equipment.Id()), 1, total, source, GameMode));
    });
}

// ---- craft records of the workshops and upgrades ----

void AnalyticsModel::AddCraftStart(const CraftStartEvent& event) {
    // Each spent resource keeps its amounts before and after the craft, so the record shows the
    // cost and what was left.
    std::vector<SpentResource> spent;
    for (const CraftResourceEntry& entry : event.Resources)
        spent.push_back({ItemName(entry.Item), entry.AmountBefore, entry.AmountAfter});
    AddEvent(AnalyticsRecords::WorkshopStart(event.ZoneName, event.Duration, spent, ItemName(event.Item), event.Source));
}

void AnalyticsModel::AddCraftClaim(const CraftClaimEvent& event) {
    // The reward amount is taken from the event as it is; nothing is looked up in the inventory.
    AddEvent(AnalyticsRecords::WorkshopClaim(event.ZoneName, ItemName(event.Item), event.RewardAmount));
}

void AnalyticsModel::AddTimeSkipped(const TimeSkippedEvent& event) {
    // A name given by the event wins; only an empty one is replaced by the name of the item id.
    const std::string item = event.ItemName.empty() ? ItemName(event.Item) : event.ItemName;
    AddEvent(AnalyticsRecords::WorkshopSkipTime(event.ZoneName, event.Type, item));
}

void AnalyticsModel::AddUpgradeStart(const UpgradeStartEvent& event) {
    std::vector<SpentResource> spent;
    for (const CraftResourceEntry& entry : event.Resources)
        spent.push_back({ItemName(entry.Item), entry.AmountBefore, entry.AmountAfter});
    // An upgrade start uses the same workshop record as a craft start. Its item is already text in
    // the event, so it needs no lookup through ItemName.
    AddEvent(AnalyticsRecords::WorkshopStart(event.ZoneName, event.Duration, spent, event.Item, event.Source));
}

void AnalyticsModel::AddUpgradeClaim(const UpgradeClaimEvent& event) {
    // Claimed upgrades share the workshop claim record with crafts, again with the item text taken
    // as given.
    AddEvent(AnalyticsRecords::WorkshopClaim(event.ZoneName, event.Item, event.RewardAmount));
}

void AnalyticsModel::AddUpgradeTimeSkipped(const UpgradeTimeSkippedEvent& event) {
    // Unlike AddTimeSkipped there is no fallback name: an empty item text is passed on empty.
    AddEvent(AnalyticsRecords::WorkshopSkipTime(event.ZoneName, event.Type, event.Item));
}

}  // namespace Tundralis
