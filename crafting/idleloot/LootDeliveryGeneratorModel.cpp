/*
 * Runs timed deliveries from start over growing amounts to the claim. The saved record holds the
 * times and flags; two tables beside it, not saved, hold the full amounts and the amounts shown so
 * far, and are rebuilt from the records after loading. UpdateGeneratingSource is the centre:
 * starting, ticking, skipping and claiming all go through it to turn the elapsed time into amounts
 * and events. The done flag is set only in Finish, and Claim requires it, so a delivery passes
 * through Finish before it is paid out.
 */
#include "crafting/idleloot/LootDeliveryGeneratorModel.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <typeinfo>

#include "crafting/ICraftAnalytics.h"
#include "crafting/idleloot/IBaseLevelMultipliers.h"
#include "crafting/idleloot/ILootDeliverable.h"
#include "crafting/idleloot/ILootDeliveryBadges.h"
#include "crafting/idleloot/SaturatingMath.h"
#include "framework/ArgumentError.h"
#include "items/inventory/InventoryModel.h"
#include "platform/core/Clock.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/time/TimeModel.h"

namespace Tundralis {

namespace {

std::int64_t Now() { return Engine::Clock::UtcNowSeconds(); }

// The class name without its namespaces.
std::string TypeNameOf(const ILootDeliverable& source) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence std::free as the deleter. If it fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(source).name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled != nullptr ? demangled.get() : typeid(source).name();
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace

LootDeliveryGeneratorModel::LootDeliveryGeneratorModel(InventoryModel& inventory, Collaborators collaborators)
    : _inventory(inventory), _c(collaborators) {
    _tickSources.reserve(8);
    // The interface pointer alone cannot tell whether its scene object still exists, so each is
    // paired with a Ref to that object, and IsAlive is asked before the pointer is used.
    for (ILootDeliverableLockable* lockable : SceneObjectsRegistry::GetAllIdLess<ILootDeliverableLockable>())
        _lockables.emplace_back(Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(lockable)), lockable);
}

LootDeliveryGeneratorModel::~LootDeliveryGeneratorModel() = default;

// The tick's callback captures this model, so replacing the subscription stops the updates. The
// records stay.
void LootDeliveryGeneratorModel::Dispose() { _secondsTick = Engine::Subscription(); }

const SerializableGuid& LootDeliveryGeneratorModel::SourceIdOf(const ILootDeliverable* source) {
    if (source == nullptr) throw Brask::ArgumentNullError("source");
    if (source->Id().IsEmpty())
        throw Brask::ArgumentError("Invalid loot delivery source id for " + TypeNameOf(*source) + ".", "source");
    return source->Id();
}

LootDeliveryGenerationSerializable* LootDeliveryGeneratorModel::FindRecord(const SerializableGuid& source) {
    auto found = _data.Generations().find(source);
    return found != _data.Generations().end() ? &found->second : nullptr;
}

// ---- queries ----

const LootDeliveryGenerationSerializable* LootDeliveryGeneratorModel::GetGeneration(const SerializableGuid& source) const {
    auto found = _data.Generations().find(source);
    return found != _data.Generations().end() ? &found->second : nullptr;
}

bool LootDeliveryGeneratorModel::HasActiveGeneration(const SerializableGuid& source) const {
    const auto* record = GetGeneration(source);
    return record != nullptr && record->IsActive();
}

bool LootDeliveryGeneratorModel::IsGenerationDone(const SerializableGuid& source) const {
    const auto* record = GetGeneration(source);
    return record != nullptr && record->IsDone();
}

double LootDeliveryGeneratorModel::GetRatioCompleted(const SerializableGuid& source) const {
    const auto* record = GetGeneration(source);
    if (record == nullptr || !record->IsStarted || record->IsClaimed) return 0.0;
    // The flag wins over the clock, so a finished delivery stays at 1 even if the clock is set
    // back.
    if (record->IsDone()) return 1.0;
    // A done time at or before now is the end, also when a skip in the start's
    // own second moved it onto the start.
    if (record->DoneTime() <= Now()) return 1.0;
    // A clock set back before the start gives a negative time, which counts as 0. With start 100,
    // end 200 and now 150, the result is 50 / 100 = 0.5.
    const double passed = std::max(static_cast<double>(SaturatingMath::Sub(Now(), record->StartTime)), 0.0);
    const double total = std::max(static_cast<double>(SaturatingMath::Sub(record->DoneTime(), record->StartTime)), 1.0);
    return std::min(passed / total, 1.0);
}

float LootDeliveryGeneratorModel::GetTimeLeft(const SerializableGuid& source) const {
    const auto* record = GetGeneration(source);
    if (record == nullptr || !record->IsStarted || record->IsClaimed || record->IsDone()) return 0.0f;
    // Past the end but before the tick that finishes the delivery, the difference is negative and
    // 0 is returned.
    return std::max(0.0f, static_cast<float>(SaturatingMath::Sub(record->DoneTime(), Now())));
}

std::int64_t LootDeliveryGeneratorModel::GetModifiedTimeToFinish(const SerializableGuid& source) const {
    const auto* record = GetGeneration(source);
    if (record == nullptr) return 0;
    return std::max<std::int64_t>(SaturatingMath::Sub(record->DoneTime(), record->StartTime), 1);
}

// Seconds until the item with the largest amount reaches its first whole unit, which no other item
// does sooner. With a largest amount of 4 the unit is 0.25; at ratio 0.1 with 90 seconds left,
// (0.25 - 0.1) * (90 / 0.9) gives 15. The result is 0 when a unit is already there and also when
// nothing is running.
double LootDeliveryGeneratorModel::GetTimeToClaim(const SerializableGuid& source) const {
    int highest = 0;
    if (const Amounts* maxima = GetMaxGeneratedAmounts(source))
        for (const auto& entry : *maxima) highest = std::max(highest, entry.second);
    if (highest <= 0) return 0.0;
    const double ratio = GetRatioCompleted(source);
    const double left = GetTimeLeft(source);
    const double unit = 1.0 / highest;
    if (ratio >= unit || left <= 0.0 || 1.0 - ratio <= 0.0) return 0.0;
    return (unit - ratio) * (left / (1.0 - ratio));
}

const LootDeliveryGeneratorModel::Amounts* LootDeliveryGeneratorModel::GetMaxGeneratedAmounts(
    const SerializableGuid& source) const {
    auto found = _maxGeneratedAmounts.find(source);
    return found != _maxGeneratedAmounts.end() ? &found->second : nullptr;
}

const LootDeliveryGeneratorModel::Amounts* LootDeliveryGeneratorModel::GetCurrentGeneratedAmounts(
    const SerializableGuid& source) const {
    auto found = _currentGeneratedAmounts.find(source);
    return found != _currentGeneratedAmounts.end() ? &found->second : nullptr;
}

int LootDeliveryGeneratorModel::GetAmountGenerated(const SerializableGuid& source, ItemId item) const {
    const Amounts* amounts = GetCurrentGeneratedAmounts(source);
    if (amounts == nullptr) return 0;
    auto found = amounts->find(item);
    return found != amounts->end() ? found->second : 0;
}

bool LootDeliveryGeneratorModel::CheckAnyGenerated(const SerializableGuid& source) const {
    const Amounts* amounts = GetCurrentGeneratedAmounts(source);
    if (amounts == nullptr) return false;
    for (const auto& entry : *amounts)
        if (entry.second >= 1) return true;
    return false;
}

// ---- steps ----

void LootDeliveryGeneratorModel::RebuildMaxAmounts(const SerializableGuid& source) {
    const auto* record = GetGeneration(source);
    if (record == nullptr) return;
    Amounts maxima;
    for (const ItemTypeAmountPair& pair : record->ItemsToGenerate()) {
        // Start has filtered these already, but items restored from a save arrive through SetItems
        // unfiltered.
        if (pair.Amount() < 1) continue;
        int& entry = maxima[pair.Id()];
        // Pairs of the same item are summed, so 3 and 2 become 5. The sum is made in 64 bits and
        // capped, as two large amounts could overflow an int.
        entry = static_cast<int>(std::min<std::int64_t>(static_cast<std::int64_t>(entry) + pair.Amount(),
                                                        std::numeric_limits<int>::max()));
    }
    _maxGeneratedAmounts.insert_or_assign(source, std::move(maxima));
}

// Brings the shown amounts up to the current time and raises ItemGenerated for those that changed.
// With `checkCompletion` it also finishes a delivery whose time is up; StartGenerating and Claim
// pass false, so neither triggers Finish from here.
void LootDeliveryGeneratorModel::UpdateGeneratingSource(const SerializableGuid& source, bool checkCompletion) {
    const auto* record = GetGeneration(source);
    if (record == nullptr || !record->IsStarted || record->IsClaimed) return;
    if (!_maxGeneratedAmounts.contains(source)) RebuildMaxAmounts(source);
    float ratio = static_cast<float>(GetRatioCompleted(source));
    if (checkCompletion && ratio >= 1.0f && !record->IsDone()) {
        Finish(source);
        ratio = 1.0f;
    }
    Amounts& shown = _currentGeneratedAmounts[source];
    // Looked up only after Finish, whose event handlers may claim the delivery at once. Claim
    // erases the maxima, and then there is nothing left to show.
    auto maxima = _maxGeneratedAmounts.find(source);
    if (maxima == _maxGeneratedAmounts.end()) return;
    for (const auto& entry : maxima->second) {
        // Rounded down, so a unit appears only when fully earned: of 10 items at ratio 0.37, 3.7
        // gives 3.
        const float amount = std::floor(ratio * static_cast<float>(entry.second));
        // 2147483520 is the largest float below 2^31. The largest int becomes 2^31 as a float, and
        // casting that back to int would be undefined, so values from here on are capped.
        const int value = amount >= 2147483520.0f ? std::numeric_limits<int>::max() : static_cast<int>(amount);
        auto current = shown.find(entry.first);
        // An unchanged amount raises nothing. After a start the table is empty, so the first pass
        // raises the event for each item, even with amount 0.
        if (current != shown.end() && current->second == value) continue;
        shown.insert_or_assign(entry.first, value);
        ItemGenerated.Raise(source, entry.first, value);
    }
}

void LootDeliveryGeneratorModel::Finish(const SerializableGuid& source) {
    LootDeliveryGenerationSerializable* record = FindRecord(source);
    if (record == nullptr || record->IsDone()) return;
    // Set before the lockable and the handlers are called, so they see a finished delivery and may
    // claim it. The check above keeps a second call from raising the event again.
    record->SetDone(true);
    Lock(source, false);
    FinishedGenerating.Raise(source);
}

void LootDeliveryGeneratorModel::OnSecondsTick() {
    // The ids are gathered first because handlers run during the updates and may start a delivery,
    // which adds to the table. Claiming keeps the record in place, so the pointers hold.
    _tickSources.clear();
    for (const auto& entry : _data.Generations()) _tickSources.push_back(&entry.first);
    for (const SerializableGuid* source : _tickSources) UpdateGeneratingSource(*source, true);
}

// ---- commands ----

bool LootDeliveryGeneratorModel::StartGenerating(const SerializableGuid& source, std::int64_t durationSeconds,
                                                 const std::vector<ItemTypeAmountPair>& items) {
    if (items.empty() || source.IsEmpty() || durationSeconds < 1) return false;
    // A finished delivery has to be claimed before its source can start another; otherwise its
    // items would be overwritten.
    if (HasActiveGeneration(source)) return false;
    const std::int64_t start = Now();
    const float multiplier = _c.baseLevel != nullptr ? _c.baseLevel->GetLootDeliveryTimeMultiplier(source) : 1.0f;
    // The scaled duration is at least one second. With the default rounding mode a tie goes to the
    // even number: 5 seconds at 0.5 are 2.5 and become 2.
    const std::int64_t duration =
        std::max<std::int64_t>(1, SaturatingMath::Seconds(std::nearbyint(multiplier * static_cast<float>(durationSeconds))));
    const std::int64_t done = SaturatingMath::Add(start, duration);
    // A source has one record for good; a later delivery refills it, so the table does not grow
    // with repeated starts.
    if (LootDeliveryGenerationSerializable* record = FindRecord(source))
        record->Start(start, done, items);
    else
        _data.Generations().insert(source, LootDeliveryGenerationSerializable(source, start, done, items));
    // Both tables must be reset before the update below, which reads the maxima and compares with
    // the shown amounts. ItemGenerated is therefore raised before StartedGenerating.
    RebuildMaxAmounts(source);
    _currentGeneratedAmounts.insert_or_assign(source, Amounts());
    UpdateGeneratingSource(source, false);
    StartedGenerating.Raise(source);
    ShowBadge(source);
    Lock(source, true);
    return true;
}

bool LootDeliveryGeneratorModel::StartGenerating(const ILootDeliverable* source, std::int64_t durationSeconds,
                                                 const std::vector<ItemTypeAmountPair>& items) {
    return StartGenerating(SourceIdOf(source), durationSeconds, items);
}

bool LootDeliveryGeneratorModel::Claim(const SerializableGuid& source) {
    LootDeliveryGenerationSerializable* record = FindRecord(source);
    if (record == nullptr || !record->IsDone() || record->IsClaimed) return false;
    // Claim pays what the shown table says, so it is brought to the full amounts first. This
    // matters when a FinishedGenerating handler claims, as Finish raises that event before the
    // last amounts are written.
    UpdateGeneratingSource(source, false);
    const Amounts* shown = GetCurrentGeneratedAmounts(source);
    if (shown == nullptr) return false;
    // The payout walks a copy, so a change to the shown table during the inventory calls cannot
    // disturb the loop. The record is looked up afresh afterwards for the same reason.
    const Amounts claimed = *shown;
    for (const auto& entry : claimed)
        if (entry.second > 0) _inventory.Add(entry.first, entry.second, "LootDeliveryReward");
    if ((record = FindRecord(source)) != nullptr) record->Claim();
    _maxGeneratedAmounts.erase(source);
    _currentGeneratedAmounts.insert_or_assign(source, Amounts());
    Claimed.Raise(source);
    HideBadge(source);
    return true;
}

bool LootDeliveryGeneratorModel::Claim(const ILootDeliverable* source) { return Claim(SourceIdOf(source)); }

void LootDeliveryGeneratorModel::SkipTime(const SerializableGuid& source, std::int64_t secondsToSkip, bool withAds) {
    LootDeliveryGenerationSerializable* record = FindRecord(source);
    if (record == nullptr || !record->IsStarted || record->IsClaimed || record->IsDone() || secondsToSkip <= 0) return;
    // The end never moves before now: at 1000 with the end at 1060, skipping 100 gives 960, which
    // is raised to 1000 and finishes in the next line. Skipping 20 with a start of 940 only
    // shortens the span, taking the ratio from 60/120 to 60/100.
    record->SetDoneTime(std::max(SaturatingMath::Sub(record->DoneTime(), secondsToSkip), Now()));
    UpdateGeneratingSource(source, true);
    // When the skip completes the delivery, FinishedGenerating has been raised before this event.
    TimeSkipped.Raise(source);
    if (_c.analytics != nullptr) {
        TimeSkippedEvent event;
        event.ZoneName = "LootDelivery";
        event.Type = withAds ? "ads" : "gems";
        event.ItemName = "LootDelivery";
        event.Amount = 1;
        _c.analytics->AddTimeSkipped(event);
    }
}

void LootDeliveryGeneratorModel::SkipTime(const ILootDeliverable* source, std::int64_t secondsToSkip, bool withAds) {
    SkipTime(SourceIdOf(source), secondsToSkip, withAds);
}

void LootDeliveryGeneratorModel::OnGameLoaded() {
    _maxGeneratedAmounts.clear();
    _currentGeneratedAmounts.clear();
    for (const auto& entry : _data.Generations()) RebuildMaxAmounts(entry.first);
    if (_c.time != nullptr) _secondsTick = Engine::Subscription(_c.time->SecondsTick, [this](int) { OnSecondsTick(); });
    // Catches up at once: deliveries whose end passed before loading are finished here, without
    // waiting for the first tick.
    OnSecondsTick();
    // Gathered again, because handlers called in the pass above may have added records.
    _tickSources.clear();
    for (const auto& entry : _data.Generations()) _tickSources.push_back(&entry.first);
    for (const SerializableGuid* source : _tickSources) ShowBadge(*source);
    for (const auto& lockable : _lockables) {
        if (!lockable.first.IsAlive()) continue;
        const ILootDeliverable* related = lockable.second->RelatedLootDeliverable();
        if (related == nullptr) continue;
        // Done is tested first, since a done but unclaimed delivery also counts as active. A
        // lockable may already have heard OnFinishGeneration in the catch-up pass and then hears
        // it again here.
        if (IsGenerationDone(related->Id()))
            lockable.second->OnFinishGeneration();
        else if (HasActiveGeneration(related->Id()))
            lockable.second->OnStartGeneration();
    }
}

// ---- badge and lockables ----

void LootDeliveryGeneratorModel::ShowBadge(const SerializableGuid& source) {
    if (_c.badges == nullptr) return;
    auto* deliverable = SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(source.Value.value_or(""), true);
    if (deliverable != nullptr) _c.badges->ShowBadge(*this, *deliverable);
}

void LootDeliveryGeneratorModel::HideBadge(const SerializableGuid& source) {
    if (_c.badges == nullptr) return;
    auto* deliverable = SceneObjectsRegistry::GetInterfaceGuidOwner<ILootDeliverable>(source.Value.value_or(""), false);
    if (deliverable != nullptr) _c.badges->HideBadge(*deliverable);
}

// Tells the first living lockable tied to this source that a delivery started or finished, then
// stops; further lockables of the same source are not told.
void LootDeliveryGeneratorModel::Lock(const SerializableGuid& source, bool start) {
    for (const auto& lockable : _lockables) {
        if (!lockable.first.IsAlive()) continue;
        const ILootDeliverable* related = lockable.second->RelatedLootDeliverable();
        if (related == nullptr || !(related->Id() == source)) continue;
        if (start)
            lockable.second->OnStartGeneration();
        else
            lockable.second->OnFinishGeneration();
        return;
    }
}

}  // namespace Tundralis
