/*
 * Runs the idle-loot cycles from stored done times, without counting seconds itself. Settings,
 * unlocked generators and multipliers are first summed into _maxGeneratedAmounts; each update then
 * scales those maxima by the completed share of the cycle into _currentGeneratedAmounts and raises
 * ItemGenerated for what changed. The seconds tick and the commands all end in
 * UpdateGeneratingGroup, which therefore needs maxima built beforehand by UpdateGeneratorData.
 * Claim pays out the current amounts, so what is shown is what is received.
 */
#include "crafting/idleloot/IdleLootModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "crafting/ICraftAnalytics.h"
#include "crafting/idleloot/IBaseLevelMultipliers.h"
#include "crafting/idleloot/IdleLootGenerator.h"
#include "crafting/idleloot/IIdleLootGoWindows.h"
#include "crafting/idleloot/IProgressableLevels.h"
#include "crafting/idleloot/IStoreBuyer.h"
#include "crafting/idleloot/IStorePurchases.h"
#include "crafting/idleloot/IStoryTaskProgress.h"
#include "crafting/idleloot/SaturatingMath.h"
#include "framework/BraskLogger.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/switching/SceneSwitchingModel.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

// Subscribes only to the collaborators that are present. The seconds tick is left to OnDataLoaded,
// so no cycle advances on a tick before the saved records are there.
IdleLootModel::IdleLootModel(const IdleLootSettings& settings, InventoryModel& inventory, Collaborators collaborators)
    : _settings(settings), _inventory(inventory), _c(std::move(collaborators)) {
    _tickGroups.reserve(8);
    if (_c.session != nullptr)
        _taskChanged = Engine::Subscription(_c.session->CurrentTaskChangedEvent(), [this](auto*, auto*) {
            if (_c.switching != nullptr && _c.switching->IsSwitchingInProgress()) return;
            UpdateGenerators();
        });
    if (_c.progressables != nullptr)
        _progressableClaimed =
            Engine::Subscription(_c.progressables->UpgradeClaimedEvent(), [this](ProgressableId) { UpdateGenerators(); });
    if (_c.baseLevel != nullptr)
        _modifiersUpdated = Engine::Subscription(_c.baseLevel->IdleLootModifiersUpdatedEvent(),
                                                 [this](IdleLootGeneratorGroupId group) { OnIdleLootModifiersUpdated(group); });
}

IdleLootModel::~IdleLootModel() = default;

// Drops the handlers, which all capture this. A second call does nothing.
void IdleLootModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _secondsTick = Engine::Subscription();
    _taskChanged = Engine::Subscription();
    _progressableClaimed = Engine::Subscription();
    _modifiersUpdated = Engine::Subscription();
}

std::int64_t IdleLootModel::Now() { return Engine::Clock::UtcNowSeconds(); }

// The maxima are built before the tick is subscribed, because an update of a group without maxima
// only logs an error.
void IdleLootModel::OnDataLoaded() {
    UpdateGeneratorData();
    UpdateActiveGenerators();
    if (_c.time != nullptr) _secondsTick = Engine::Subscription(_c.time->SecondsTick, [this](int) { OnSecondsTick(); });
}

bool IdleLootModel::IsMultiplierPurchased() const {
    return _c.storePurchases != nullptr && _c.storePurchases->WasNonConsumablePurchased(StoreProductName::DoubleIdleLoot);
}

// ---- queries ----

const IdleLootGeneratorsGroupSerializable* IdleLootModel::GetGeneratorGroup(IdleLootGeneratorGroupId group) const {
    auto found = _data.GeneratorGroups().find(group);
    return found != _data.GeneratorGroups().end() ? &found->second : nullptr;
}

// The pointer leads into the saved table, so callers look the record up again after steps that may
// insert groups or run listeners.
IdleLootGeneratorsGroupSerializable* IdleLootModel::FindRecord(IdleLootGeneratorGroupId group) {
    auto found = _data.GeneratorGroups().find(group);
    return found != _data.GeneratorGroups().end() ? &found->second : nullptr;
}

const IdleLootModel::Amounts* IdleLootModel::GetMaxGeneratedAmounts(IdleLootGeneratorGroupId group) const {
    auto found = _maxGeneratedAmounts.find(group);
    return found != _maxGeneratedAmounts.end() ? &found->second : nullptr;
}

const IdleLootModel::Amounts* IdleLootModel::GetCurrentGeneratedAmounts(IdleLootGeneratorGroupId group) const {
    auto found = _currentGeneratedAmounts.find(group);
    return found != _currentGeneratedAmounts.end() ? &found->second : nullptr;
}

// Gives 0 both for a group that has had no update yet and for an item the group has not shown.
int IdleLootModel::GetAmountGenerated(IdleLootGeneratorGroupId group, ItemId item) const {
    const Amounts* amounts = GetCurrentGeneratedAmounts(group);
    if (amounts == nullptr) return 0;
    auto found = amounts->find(item);
    return found != amounts->end() ? found->second : 0;
}

bool IdleLootModel::CheckAnyGenerated(IdleLootGeneratorGroupId group) const {
    const Amounts* amounts = GetCurrentGeneratedAmounts(group);
    if (amounts == nullptr) return false;
    for (const auto& entry : *amounts)
        if (entry.second >= 1) return true;
    return false;
}

int IdleLootModel::GetHighestMaxItemAmount(IdleLootGeneratorGroupId group) const {
    const Amounts* amounts = GetMaxGeneratedAmounts(group);
    int highest = 0;
    if (amounts != nullptr)
        for (const auto& entry : *amounts) highest = std::max(highest, entry.second);
    return highest;
}

float IdleLootModel::GetBaseLevelSizeMultiplier(IdleLootGeneratorGroupId group) const {
    return _c.baseLevel != nullptr ? _c.baseLevel->GetIdleLootSizeMultiplier(group) : 1.0f;
}

float IdleLootModel::GetBaseLevelTimeMultiplier(IdleLootGeneratorGroupId group) const {
    return _c.baseLevel != nullptr ? _c.baseLevel->GetIdleLootTimeMultiplier(group) : 1.0f;
}

// Rounds to the nearest second, with halves going to the even number in the default rounding mode:
// 0.25 * 10 = 2.5 gives 2. The minimum of 1 also covers a group without settings and keeps the
// division in GetRatioCompleted away from zero.
std::int64_t IdleLootModel::GetTimeToFinish(IdleLootGeneratorGroupId group) const {
    const IdleLootGeneratorGroupSettings* settings = _settings.GetGroup(group);
    const float base = settings != nullptr ? static_cast<float>(settings->_timeToFinish) : 0.0f;
    const float product = GetBaseLevelTimeMultiplier(group) * base;
    return std::max<std::int64_t>(1, SaturatingMath::Seconds(std::nearbyint(product)));
}

float IdleLootModel::GetTimeLeft(IdleLootGeneratorGroupId group) const {
    const IdleLootGeneratorsGroupSerializable* record = GetGeneratorGroup(group);
    if (record == nullptr) return 0.0f;
    return std::max(0.0f, static_cast<float>(SaturatingMath::Sub(record->DoneTime(), Now())));
}

// Share of the cycle that has passed, from 0 to 1: a 200 s cycle with 50 s left gives 150 / 200 =
// 0.75. A record flagged done is 1 whatever the clock says, and more time left than a whole cycle
// gives 0.
double IdleLootModel::GetRatioCompleted(IdleLootGeneratorGroupId group) const {
    const IdleLootGeneratorsGroupSerializable* record = GetGeneratorGroup(group);
    if (record == nullptr) return 0.0;
    if (record->IsDone()) return 1.0;
    const double total = static_cast<double>(GetTimeToFinish(group));
    const double left = std::nearbyint(static_cast<double>(GetTimeLeft(group)));
    return std::min(std::max(total - left, 0.0) / total, 1.0);
}

// The item with the highest maximum is the first to reach a whole unit, at a ratio of 1 / highest.
// With a highest maximum of 4, a ratio of 0.1 and 90 s left, the full cycle is 90 / 0.9 = 100 s
// and the wait (0.25 - 0.1) * 100 = 15 s. Past the early return the ratio is below unit, hence
// below 1, so the divisor is never zero.
double IdleLootModel::GetTimeToClaim(IdleLootGeneratorGroupId group) const {
    const int highest = GetHighestMaxItemAmount(group);
    if (highest <= 0) return 0.0;
    const double ratio = GetRatioCompleted(group);
    const double unit = 1.0 / highest;
    if (ratio >= unit) return 0.0;
    return (unit - ratio) * (static_cast<double>(GetTimeLeft(group)) / (1.0 - ratio));
}

std::vector<ItemTypeAmountPair> IdleLootModel::GetItemsToGenerate(IdleLootGeneratorGroupId group,
                                                                  IdleLootGeneratorId generator) const {
    const IdleLootGeneratorGroupSettings* groupSettings = _settings.GetGroup(group);
    const IdleLootGeneratorSettings* settings = groupSettings != nullptr ? groupSettings->Get(generator) : nullptr;
    if (settings == nullptr) return {};
    if (!settings->_isRelatedToProgressable) return settings->_maxItemsToGeneratePerCollect;
    const int level = _c.progressables != nullptr
                          ? _c.progressables->GetCurrentLevel(static_cast<ProgressableId>(settings->_relatedProgressableId))
                          : 1;
    // Picks the last upgrade whose unlock level is reached and stops at the first that is not, so
    // _upgrades must be sorted by rising level. With unlock levels 1, 3 and 5, level 4 picks the
    // second; a level below the first one yields no items.
    const IdleLootGeneratorUpgradeSettings* chosen = nullptr;
    for (const IdleLootGeneratorUpgradeSettings& upgrade : settings->_upgrades) {
        if (upgrade._unlockLevel > level) break;
        chosen = &upgrade;
    }
    return chosen != nullptr ? chosen->_maxItemsToGeneratePerCollect : std::vector<ItemTypeAmountPair>{};
}

int IdleLootModel::GetLatestReachedTaskAbsoluteNumber() const {
    const std::string latest = _c.session != nullptr ? _c.session->LatestReachedTaskGuid() : std::string();
    // No latest task gives a number one past the last, so every numbered task compares as reached:
    // a last number of 41 gives 42. A missing session takes this path too.
    if (latest.empty()) return (_c.absoluteLastTaskNumber ? _c.absoluteLastTaskNumber() : -1) + 1;
    return _c.absoluteTaskNumber ? _c.absoluteTaskNumber(latest) : -1;
}

int IdleLootModel::UnlockNumber(const IdleLootGeneratorSettings& generator) const {
    if (generator._taskToUnlock.empty()) return 0;
    return _c.absoluteTaskNumber ? _c.absoluteTaskNumber(generator._taskToUnlock) : -1;
}

bool IdleLootModel::CheckGeneratorUnlocked(IdleLootGeneratorId generator) const {
    const IdleLootGeneratorGroupSettings* group = _settings.GetGroup(generator);
    const IdleLootGeneratorSettings* settings = group != nullptr ? group->Get(generator) : nullptr;
    if (settings == nullptr) return false;
    // Inclusive: a generator opens as soon as its task is reached, not once that task is
    // completed.
    return GetLatestReachedTaskAbsoluteNumber() >= UnlockNumber(*settings);
}

std::string IdleLootModel::GetGeneratorGroupUnlockTask(IdleLootGeneratorGroupId group) const {
    const IdleLootGeneratorGroupSettings* settings = _settings.GetGroup(group);
    if (settings == nullptr) return {};
    int lowest = std::numeric_limits<int>::max();
    std::string task;
    for (const IdleLootGeneratorSettings& generator : settings->_generators) {
        // A generator without an unlock task counts as 0, so it can win with its empty GUID:
        // numbers 7 and 0 give an empty result, meaning no task has to be reached.
        const int number = UnlockNumber(generator);
        // Replaced on less than or equal: of the generators sharing the lowest number the last one names the task.
        if (number <= lowest) {
            lowest = number;
            task = generator._taskToUnlock;
        }
    }
    return task;
}

std::vector<IdleLootGeneratorTimer> IdleLootModel::GeneratorGroupTimers() const {
    std::vector<IdleLootGeneratorTimer> timers;
    for (const auto& entry : _data.GeneratorGroups()) {
        const IdleLootGeneratorGroupSettings* settings = _settings.GetGroup(entry.first);
        timers.push_back({static_cast<int>(entry.first), settings != nullptr ? settings->_title : std::string(),
                          entry.second.DoneTime(), entry.second.IsDone()});
    }
    return timers;
}

// ---- steps ----

void IdleLootModel::UpdateGeneratorData() {
    // The loop below adds to the entries, so a rebuild without this clear would count every
    // generator again. Groups with no unlocked generator end up without an entry.
    _maxGeneratedAmounts.clear();
    const int multiplier = AmountMultiplier();
    for (const IdleLootGeneratorGroupSettings& group : _settings.GeneratorGroups()) {
        for (const IdleLootGeneratorSettings& generator : group._generators) {
            if (!CheckGeneratorUnlocked(generator._id)) continue;
            // Only a missing record is inserted; an existing one is kept, so a rebuild does not
            // reset a cycle under way.
            if (!_data.GeneratorGroups().contains(group._id))
                _data.GeneratorGroups().insert(group._id, IdleLootGeneratorsGroupSerializable(group._id, Now()));
            Amounts& maxima = _maxGeneratedAmounts[group._id];
            const float size = GetBaseLevelSizeMultiplier(group._id);
            for (const ItemTypeAmountPair& pair : GetItemsToGenerate(group._id, generator._id)) {
                int& entry = maxima[pair.Id()];
                // The size multiplier is applied and rounded per generator, before the purchase
                // multiplier: 1.5 * 3 = 4.5 rounds to 4, and doubled adds 8. Generators that yield
                // the same item add up. The sum is made in 64 bits and capped at the int maximum,
                // and a negative amount adds nothing.
                const int amount = SaturatingMath::Int(std::nearbyint(size * static_cast<float>(pair.Amount())));
                const std::int64_t sum = static_cast<std::int64_t>(entry) +
                                         static_cast<std::int64_t>(std::max(amount, 0)) * multiplier;
                entry = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
            }
        }
    }
}

// Runs again on every refresh, even for generators that were handled before; IdleLootGoWindows is
// the one that keeps track of the owners already asked.
void IdleLootModel::UpdateActiveGenerators() {
    if (_c.goWindows == nullptr) return;
    for (IdleLootGenerator* generator : SceneObjectsRegistry::GetAllConfigurable<IdleLootGenerator>()) {
        if (!CheckGeneratorUnlocked(generator->Id())) continue;
        _c.goWindows->ShowGoWindow(*this, *generator);
    }
}

void IdleLootModel::UpdateGenerators() {
    UpdateGeneratorData();
    UpdateActiveGenerators();
}

// Recomputes the group's shown amounts. With checkCompletion a finished group is left alone and
// one that has just run out is marked done; without it the amounts are redrawn even for a finished
// group, and the done flag is not touched.
void IdleLootModel::UpdateGeneratingGroup(IdleLootGeneratorGroupId group, bool checkCompletion) {
    IdleLootGeneratorsGroupSerializable* record = FindRecord(group);
    if (checkCompletion && record != nullptr && record->IsDone()) return;
    const float ratio = static_cast<float>(GetRatioCompleted(group));
    if (ratio >= 1.0f && checkCompletion && record != nullptr) {
        // Flagged before the event, so listeners see a finished group and a nested checked update
        // returns early instead of raising the event twice. The record is looked up again because
        // a listener may have changed the table.
        record->SetDone(true);
        FinishedGenerating.Raise(group);
        record = FindRecord(group);
    }
    Amounts& shown = _currentGeneratedAmounts[group];
    auto maxima = _maxGeneratedAmounts.find(group);
    if (maxima == _maxGeneratedAmounts.end()) {
        Brask::BraskLogger::LogError("no GeneratorGroup Id " + std::string(Brask::EnumName(group)) +
                                     " in _maxGeneratedAmounts dict");
        return;
    }
    const bool claimed = record != nullptr && record->IsClaimed();
    for (const auto& entry : maxima->second) {
        // Rounded down, so only whole units show: half of a maximum of 7 gives 3, and the full 7
        // needs a ratio of 1. A claimed group shows 0 whatever its ratio.
        const int amount = claimed ? 0 : SaturatingMath::Int(std::floor(ratio * static_cast<float>(entry.second)));
        auto current = shown.find(entry.first);
        if (current != shown.end() && current->second == amount) continue;
        // Stored before the event, since listeners such as IdleLootItemViewModel read the amount
        // back from the model. An item's first update raises the event even for 0, as there is no
        // earlier entry to match.
        shown.insert_or_assign(entry.first, amount);
        ItemGenerated.Raise(group, entry.first, amount);
    }
}

void IdleLootModel::OnSecondsTick() {
    _tickGroups.clear();
    // The ids are copied first because an update raises events, and a listener that changes the
    // table would disturb a loop running over it.
    for (const auto& entry : _data.GeneratorGroups()) _tickGroups.push_back(entry.first);
    for (IdleLootGeneratorGroupId group : _tickGroups) UpdateGeneratingGroup(group, true);
}

// ---- commands ----

void IdleLootModel::StartGenerating(IdleLootGeneratorGroupId group) {
    // Does not ask whether the last cycle was claimed; callers decide that, as StartIdleLoot does.
    // The done flag has to be cleared before the update, which would otherwise return early and
    // leave the old amounts in place.
    IdleLootGeneratorsGroupSerializable* record = FindRecord(group);
    if (record == nullptr) return;
    record->SetDoneTime(SaturatingMath::Add(Now(), GetTimeToFinish(group)));
    record->SetDone(false);
    UpdateGeneratingGroup(group, true);
    StartedGenerating.Raise(group);
}

// Pays out whatever is shown, so a cycle can be claimed before it is full. The amounts have to be
// added before the record is marked claimed and updated, because that update sets them to 0.
void IdleLootModel::Claim(IdleLootGeneratorGroupId group, bool autoGenerateAfterClaim) {
    IdleLootGeneratorsGroupSerializable* record = FindRecord(group);
    if (record == nullptr) return;
    if (const Amounts* shown = GetCurrentGeneratedAmounts(group)) {
        // A listener of the inventory may change the table: add from a copy.
        const Amounts claimed = *shown;
        for (const auto& entry : claimed) _inventory.Add(entry.first, entry.second, "IdleLootReward");
    }
    record->Claim();
    // Runs without the completion check, as a full group would otherwise be skipped and keep its
    // paid amounts on display.
    UpdateGeneratingGroup(group, false);
    if (autoGenerateAfterClaim) StartGenerating(group);
    // Raised after the optional restart, so listeners already find the new cycle's state.
    Claimed.Raise(group);
}

void IdleLootModel::SkipTime(IdleLootGeneratorGroupId group, std::int64_t secondsToSkip, bool withAds) {
    IdleLootGeneratorsGroupSerializable* record = FindRecord(group);
    if (record == nullptr || record->IsDone()) return;
    const std::int64_t now = Now();
    // Never moved before now: with 300 s left, skipping 120 leaves 180, and skipping 600 leaves 0.
    // The update that follows finishes a cycle brought to its end at once, so FinishedGenerating
    // comes before TimeSkipped.
    record->SetDoneTime(std::max(SaturatingMath::Sub(record->DoneTime(), secondsToSkip), now));
    UpdateGeneratingGroup(group, true);
    TimeSkipped.Raise(group);
    if (_c.analytics != nullptr) {
        TimeSkippedEvent event;
        event.ZoneName = "IdleLoot";
        event.Type = withAds ? "ads" : "gems";
        event.ItemName = "IdleLoot";
        // Counts one skip per call, whatever its number of seconds.
        event.Amount = 1;
        _c.analytics->AddTimeSkipped(event);
    }
}

// Returns without an event when the multiplier is already owned; otherwise the outcome arrives
// through MultiplierPurchaseAttempted, which is false at once when there is no buyer.
void IdleLootModel::TryPurchaseMultiplier() {
    if (IsMultiplierPurchased()) return;
    if (_c.storeBuyer == nullptr) {
        MultiplierPurchaseAttempted.Raise(false);
        return;
    }
    _c.storeBuyer->BuyProduct(StoreProductName::DoubleIdleLoot, [this](bool success) {
        if (success) {
            // AmountMultiplier asks the store purchases again, so the purchase must be recorded
            // there by the time this callback runs. The updates skip the completion check so that
            // full groups are raised too: a full 7 becomes 14 when the maximum doubles. The event
            // follows last, because cells reread their amounts on it.
            UpdateGeneratorData();
            _tickGroups.clear();
            for (const auto& entry : _data.GeneratorGroups()) _tickGroups.push_back(entry.first);
            for (IdleLootGeneratorGroupId group : _tickGroups) UpdateGeneratingGroup(group, false);
        }
        MultiplierPurchaseAttempted.Raise(success);
    });
}

void IdleLootModel::OnIdleLootModifiersUpdated(IdleLootGeneratorGroupId group) {
    IdleLootGeneratorsGroupSerializable* record = FindRecord(group);
    // A group without a record has no cycle to adjust, so only the maxima and the go windows are
    // refreshed.
    if (record == nullptr) {
        UpdateGenerators();
        return;
    }
    const double ratio = GetRatioCompleted(group);
    const bool wasDone = record->IsDone();
    UpdateGeneratorData();
    // Looked up again because UpdateGeneratorData can insert records. A cycle that was already
    // done keeps its done time; only an unfinished one is rescheduled.
    record = FindRecord(group);
    if (record != nullptr && !wasDone) {
        const float left = static_cast<float>(1.0 - ratio) * static_cast<float>(GetTimeToFinish(group));
        record->SetDoneTime(SaturatingMath::Add(Now(), std::max<std::int64_t>(0, SaturatingMath::Seconds(std::nearbyint(left)))));
    }
    // Without the completion check, so a finished group also follows its new maxima; a cycle that
    // has run out is marked done by the next seconds tick.
    UpdateGeneratingGroup(group, false);
}

}  // namespace Tundralis
