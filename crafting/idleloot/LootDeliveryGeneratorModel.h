#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "crafting/idleloot/ILootDeliveriesLoading.h"
#include "crafting/idleloot/LootDeliveryGeneratorModelData.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ICraftAnalytics;
class IBaseLevelMultipliers;
class ILootDeliverable;
class ILootDeliverableLockable;
class ILootDeliveryBadges;
class InventoryModel;
class TimeModel;

// One-off timed deliveries, each bound to a source by its GUID: started with a
// duration (scaled once by the base-level multiplier) and items, shown as
// growing amounts on the seconds tick, claimed once done. Done times are
// absolute Unix seconds. Without the badge windows no badge shows.
class LootDeliveryGeneratorModel final : public ModelBase, public Brask::IDisposable, public ILootDeliveriesLoading {
public:
    using Amounts = Engine::OrderedMap<ItemId, int>;
    using AmountsTable = Engine::OrderedMap<SerializableGuid, Amounts>;

    struct Collaborators {
        TimeModel* time = nullptr;
        IBaseLevelMultipliers* baseLevel = nullptr;
        ICraftAnalytics* analytics = nullptr;
        ILootDeliveryBadges* badges = nullptr;
    };

    LootDeliveryGeneratorModel(InventoryModel& inventory, Collaborators collaborators);
    ~LootDeliveryGeneratorModel() override;

    Engine::Event<const SerializableGuid&, ItemId, int> ItemGenerated;
    Engine::Event<const SerializableGuid&> StartedGenerating;
    Engine::Event<const SerializableGuid&> FinishedGenerating;
    Engine::Event<const SerializableGuid&> Claimed;
    Engine::Event<const SerializableGuid&> TimeSkipped;

    LootDeliveryGeneratorModelData& SaveableData() override { return _data; }
    const LootDeliveryGeneratorModelData::GenerationsTable& Generations() const { return _data.Generations(); }

    // The forms taking a source throw Brask::ArgumentError for a missing one or one with an empty id.
    bool StartGenerating(const SerializableGuid& source, std::int64_t durationSeconds,
                         const std::vector<ItemTypeAmountPair>& itemsToGenerate);
    bool StartGenerating(const ILootDeliverable* source, std::int64_t durationSeconds,
                         const std::vector<ItemTypeAmountPair>& itemsToGenerate);
    bool Claim(const SerializableGuid& source);
    bool Claim(const ILootDeliverable* source);
    void SkipTime(const SerializableGuid& source, std::int64_t secondsToSkip, bool withAds);
    void SkipTime(const ILootDeliverable* source, std::int64_t secondsToSkip, bool withAds);

    const LootDeliveryGenerationSerializable* GetGeneration(const SerializableGuid& source) const;
    bool HasActiveGeneration(const SerializableGuid& source) const;
    bool IsGenerationDone(const SerializableGuid& source) const;
    double GetRatioCompleted(const SerializableGuid& source) const;
    float GetTimeLeft(const SerializableGuid& source) const;
    // The running delivery's whole duration as scaled at its start; 0 without a record.
    std::int64_t GetModifiedTimeToFinish(const SerializableGuid& source) const;
    double GetTimeToClaim(const SerializableGuid& source) const;
    const Amounts* GetMaxGeneratedAmounts(const SerializableGuid& source) const;
    const Amounts* GetCurrentGeneratedAmounts(const SerializableGuid& source) const;
    int GetAmountGenerated(const SerializableGuid& source, ItemId item) const;
    bool CheckAnyGenerated(const SerializableGuid& source) const;

    // Called by the gameplay state once all its models are loaded.
    void OnGameLoaded() override;
    // The seconds tick's step, also for tests.
    void OnSecondsTick();

    void Dispose() override;

private:
    static const SerializableGuid& SourceIdOf(const ILootDeliverable* source);
    LootDeliveryGenerationSerializable* FindRecord(const SerializableGuid& source);
    void RebuildMaxAmounts(const SerializableGuid& source);
    void UpdateGeneratingSource(const SerializableGuid& source, bool checkCompletion);
    void Finish(const SerializableGuid& source);
    void ShowBadge(const SerializableGuid& source);
    void HideBadge(const SerializableGuid& source);
    void Lock(const SerializableGuid& source, bool start);

    InventoryModel& _inventory;
    Collaborators _c;
    LootDeliveryGeneratorModelData _data;
    AmountsTable _maxGeneratedAmounts;
    AmountsTable _currentGeneratedAmounts;
    // The lockables registered when the model was made, in registry order.
    std::vector<std::pair<Engine::Ref<Engine::Object>, ILootDeliverableLockable*>> _lockables;
    // The ids of the walk, pointing into the table (its entries stay put; a
    // copy of a GUID text would allocate every tick).
    std::vector<const SerializableGuid*> _tickSources;
    Engine::Subscription _secondsTick;
};

}  // namespace Tundralis
