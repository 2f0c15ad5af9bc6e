#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "crafting/IIdleLootTimers.h"
#include "crafting/idleloot/IdleLootModelData.h"
#include "crafting/idleloot/IdleLootSettings.h"
#include "framework/IDisposable.h"
#include "items/ItemId.h"
#include "platform/core/Event.h"
#include "platform/core/OrderedMap.h"
#include "spine/models/ModelBase.h"

namespace Tundralis {

class ICraftAnalytics;
class IBaseLevelMultipliers;
class IStoryTaskProgress;
class IIdleLootGoWindows;
class IProgressableLevels;
class IStoreBuyer;
class IStorePurchases;
class InventoryModel;
class SceneSwitchingModel;
class TimeModel;

// The base's passive income: each unlocked generator group runs a repeating
// cycle whose shown amounts grow with the whole seconds passed, up to the
// group's maxima; a claim adds them to the inventory and restarts the cycle.
// Done times are absolute Unix seconds, so cycles run on while the game is
// closed. Collaborators not built yet are optional: without them nothing is
// bought, no analytics go out and every multiplier is 1.
class IdleLootModel final : public ModelBase, public Brask::IDisposable, public IIdleLootTimers {
public:
    using Amounts = Engine::OrderedMap<ItemId, int>;
    using AmountsTable = Engine::OrderedMap<IdleLootGeneratorGroupId, Amounts>;

    struct Collaborators {
        TimeModel* time = nullptr;
        IStoryTaskProgress* session = nullptr;
        SceneSwitchingModel* switching = nullptr;
        IProgressableLevels* progressables = nullptr;
        IBaseLevelMultipliers* baseLevel = nullptr;
        IStorePurchases* storePurchases = nullptr;
        IStoreBuyer* storeBuyer = nullptr;
        ICraftAnalytics* analytics = nullptr;
        // Shows the go windows over unlocked generators; none without the UI.
        std::shared_ptr<IIdleLootGoWindows> goWindows;
        // The story task's number over all scenes (-1 for an unknown GUID), and the last number.
        std::function<int(std::string_view guid)> absoluteTaskNumber;
        std::function<int()> absoluteLastTaskNumber;
    };

    IdleLootModel(const IdleLootSettings& settings, InventoryModel& inventory, Collaborators collaborators);
    ~IdleLootModel() override;

    // (group, item, new shown amount) for each shown amount that changed.
    Engine::Event<IdleLootGeneratorGroupId, ItemId, int> ItemGenerated;
    Engine::Event<IdleLootGeneratorGroupId> StartedGenerating;
    Engine::Event<IdleLootGeneratorGroupId> FinishedGenerating;
    Engine::Event<IdleLootGeneratorGroupId> Claimed;
    Engine::Event<IdleLootGeneratorGroupId> TimeSkipped;
    Engine::Event<bool> MultiplierPurchaseAttempted;

    IdleLootModelData& SaveableData() override { return _data; }
    const IdleLootModelData::GroupsTable& GeneratorGroups() const { return _data.GeneratorGroups(); }
    const IdleLootSettings& Settings() const { return _settings; }
    bool IsMultiplierPurchased() const;
    int AmountMultiplier() const { return IsMultiplierPurchased() ? 2 : 1; }

    // ---- queries ----
    const IdleLootGeneratorsGroupSerializable* GetGeneratorGroup(IdleLootGeneratorGroupId group) const;
    const Amounts* GetMaxGeneratedAmounts(IdleLootGeneratorGroupId group) const;
    const Amounts* GetCurrentGeneratedAmounts(IdleLootGeneratorGroupId group) const;
    int GetAmountGenerated(IdleLootGeneratorGroupId group, ItemId item) const;
    bool CheckAnyGenerated(IdleLootGeneratorGroupId group) const;
    int GetHighestMaxItemAmount(IdleLootGeneratorGroupId group) const;
    // Seconds of one cycle: the base-level time multiplier applied, at least 1.
    std::int64_t GetTimeToFinish(IdleLootGeneratorGroupId group) const;
    float GetTimeLeft(IdleLootGeneratorGroupId group) const;
    double GetRatioCompleted(IdleLootGeneratorGroupId group) const;
    // Seconds until the first whole unit while nothing is shown yet; 0 once one is.
    double GetTimeToClaim(IdleLootGeneratorGroupId group) const;
    float GetBaseLevelSizeMultiplier(IdleLootGeneratorGroupId group) const;
    float GetBaseLevelTimeMultiplier(IdleLootGeneratorGroupId group) const;
    std::vector<ItemTypeAmountPair> GetItemsToGenerate(IdleLootGeneratorGroupId group, IdleLootGeneratorId generator) const;
    bool CheckGeneratorUnlocked(IdleLootGeneratorId generator) const;
    int GetLatestReachedTaskAbsoluteNumber() const;
    // The GUID of the task that unlocks the group's first generator; empty for none.
    std::string GetGeneratorGroupUnlockTask(IdleLootGeneratorGroupId group) const;

    // ---- commands ----
    void StartGenerating(IdleLootGeneratorGroupId group);
    void Claim(IdleLootGeneratorGroupId group, bool autoGenerateAfterClaim);
    void SkipTime(IdleLootGeneratorGroupId group, std::int64_t secondsToSkip, bool withAds);
    void TryPurchaseMultiplier();
    // Rebuilds the maxima (unlocking newly reached groups), then refreshes the go windows.
    void UpdateGenerators();

    // The seconds tick's step, also for tests: every recorded group with the completion check.
    void OnSecondsTick();

    // IIdleLootTimers
    std::vector<IdleLootGeneratorTimer> GeneratorGroupTimers() const override;

    void Dispose() override;

    static std::int64_t Now();

protected:
    void OnDataLoaded() override;

private:
    int UnlockNumber(const IdleLootGeneratorSettings& generator) const;
    void UpdateGeneratorData();
    void UpdateActiveGenerators();
    void UpdateGeneratingGroup(IdleLootGeneratorGroupId group, bool checkCompletion);
    void OnIdleLootModifiersUpdated(IdleLootGeneratorGroupId group);
    IdleLootGeneratorsGroupSerializable* FindRecord(IdleLootGeneratorGroupId group);

    const IdleLootSettings& _settings;
    InventoryModel& _inventory;
    Collaborators _c;
    IdleLootModelData _data;
    AmountsTable _maxGeneratedAmounts;
    AmountsTable _currentGeneratedAmounts;
    // Reused by the seconds tick, so a tick allocates nothing.
    std::vector<IdleLootGeneratorGroupId> _tickGroups;
    Engine::Subscription _secondsTick;
    Engine::Subscription _taskChanged;
    Engine::Subscription _progressableClaimed;
    Engine::Subscription _modifiersUpdated;
    bool _disposed = false;
};

}  // namespace Tundralis
