/*
 * Runs the upgrades of progressables from start to claim and shows the matching components in the
 * scene. `_data` holds the state: a record exists from StartUpgrade until ClaimUpgrade, and the
 * level rises only with the claim. In between, Update or SkipTime marks the record done once its
 * time has come. OnDataLoaded must run after `_data` is filled, because it collects the scene
 * objects and sets them up from the levels and records; before that, GetWorkshop and
 * GetProgressable find nothing. Component loads complete later, and a request number per slot
 * decides which result is applied.
 */
#include "upgrades/ProgressablesModel.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "crafting/IClaimSound.h"
#include "crafting/views/IExpeditionActivity.h"
#include "framework/BraskLogger.h"
#include "items/catalogue/IVisualEffects.h"
#include "items/inventory/InventoryModel.h"
#include "platform/assets/AssetCatalogue.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "upgrades/Progressable.h"
#include "upgrades/ProgressableComponentSettings.h"
#include "upgrades/ProgressableWorkshop.h"
#include "upgrades/ProgressablesSettings.h"
#include "upgrades/UpgradeTimes.h"

namespace Tundralis {

namespace {

// Loads one component asset; the completion runs on the frame loop, and not at
// all once the model is gone (the handle is released then).
Engine::Task<void> LoadComponentAsync(Engine::AssetCatalogue* catalogue, std::string key, std::shared_ptr<bool> alive,
                                      std::function<void(Engine::AssetHandle)> done) {
    Engine::AssetHandle handle;
    try {
        // The key, the flag and the callback are by-value parameters, so they live in the
        // coroutine frame and stay valid across this wait.
        handle = co_await catalogue->LoadAssetAsync<ProgressableComponentSettings>(key);
    } catch (const std::exception& error) {
        Brask::BraskLogger::LogError("Progressable component '" + key + "' did not load (" + error.what() + ")");
        co_return;
    }
    // The flag is shared with the model, so it can still be read after the model is destroyed.
    // `done` captures a raw pointer to the model and must not run then.
    if (!*alive) {
        handle.Release();
        co_return;
    }
    done(std::move(handle));
}

}  // namespace

ProgressablesModel::ProgressablesModel(const ProgressablesSettings& settings, Collaborators collaborators)
    : _settings(settings), _c(std::move(collaborators)) {}

ProgressablesModel::~ProgressablesModel() { Dispose(); }

std::int64_t ProgressablesModel::Now() { return Engine::Clock::UtcNowSeconds(); }

int ProgressablesModel::GetCurrentLevel(ProgressableId id) const {
    auto found = _data.Levels().find(id);
    // Level 1 is implied by a missing entry; ClaimUpgrade stores an entry from level 2 on.
    return found == _data.Levels().end() ? 1 : found->second;
}

bool ProgressablesModel::CheckMaxLevelReached(ProgressableId id) const {
    const ProgressableSettings* settings = _settings.Get(id);
    // An id without settings counts as having reached its maximum, so SetWorkshopInteraction turns
    // its station's interaction off.
    return settings == nullptr || GetCurrentLevel(id) >= settings->MaxLevel();
}

const UpgradingProgressableSerializable* ProgressablesModel::GetUpgradingProgressable(ProgressableId id) const {
    auto found = _data.Upgrades().find(id);
    return found == _data.Upgrades().end() ? nullptr : &found->second;
}

ProcessingState ProgressablesModel::GetProgressableState(ProgressableId id) const {
    const UpgradingProgressableSerializable* record = GetUpgradingProgressable(id);
    if (record == nullptr) return ProcessingState::Idle;
    return record->IsDone() ? ProcessingState::Complete : ProcessingState::InProgress;
}

std::int64_t ProgressablesModel::GetUpgradeDuration(ProgressableId id, int targetLevel) const {
    const ProgressableSettings* settings = _settings.Get(id);
    const ProgressableUpgradeSettings* upgrade = settings != nullptr ? settings->GetUpgradeForLevel(targetLevel) : nullptr;
    return upgrade != nullptr ? UpgradeTimes::WholeSeconds(upgrade->_duration) : 0;
}

ProgressableWorkshop* ProgressablesModel::GetWorkshop(ProgressableId id) const {
    auto found = _workshopsDict.find(id);
    return found == _workshopsDict.end() ? nullptr : found->second.Get();
}

Progressable* ProgressablesModel::GetProgressable(ProgressableId id) const {
    auto found = _progressablesDict.find(id);
    return found == _progressablesDict.end() ? nullptr : found->second.Get();
}

std::string ProgressablesModel::ZoneName() const {
    return _c.expeditions != nullptr && _c.expeditions->IsExpeditionActive() ? "Expedition" : _c.sceneName;
}

void ProgressablesModel::SetWorkshopState(ProgressableId id, ProcessingState state) {
    if (ProgressableWorkshop* workshop = GetWorkshop(id)) workshop->SetState(state);
}

void ProgressablesModel::SetWorkshopInteraction(ProgressableId id) {
    if (ProgressableWorkshop* workshop = GetWorkshop(id)) workshop->SetInteractionState(!CheckMaxLevelReached(id));
}

void ProgressablesModel::StartUpgrade(ProgressableId id) {
    const ProgressableSettings* settings = _settings.Get(id);
    const int target = GetCurrentLevel(id) + 1;
    const ProgressableUpgradeSettings* upgrade = settings != nullptr ? settings->GetUpgradeForLevel(target) : nullptr;
    if (upgrade == nullptr) return;
    // A record already there stays, and nothing is taken or raised again.
    if (_data.Upgrades().contains(id)) return;
    // Stored as a point in time, not a countdown, so nothing has to be updated while the upgrade
    // runs: started at 1000 with 60 seconds to go, it is due at 1060.
    const std::int64_t doneTime = UpgradeTimes::SaturatingAdd(Now(), UpgradeTimes::WholeSeconds(upgrade->_duration));
    _data.Upgrades().insert(id, UpgradingProgressableSerializable(id, target, doneTime));
    if (_c.inventory != nullptr)
        for (const ItemTypeAmountPair& item : upgrade->_requiredItems)
            _c.inventory->Remove(item.Id(), item.Amount(), "ProgressableUpgrade");
    SetWorkshopState(id, ProcessingState::InProgress);
    // Raised last, when the record is stored, the items are taken and the station's state is set,
    // so listeners see the finished change.
    _upgradeStarted.Raise(id);
}

// Update and SkipTime both check IsDone before calling this, which keeps the finished event from
// being raised again for a record that is already done.
void ProgressablesModel::FinishUpgrade(UpgradingProgressableSerializable& record) {
    record.FinishUpgrade();
    SetWorkshopState(record.Id(), ProcessingState::Complete);
    _upgradeFinished.Raise(record.Id());
}

void ProgressablesModel::ClaimUpgrade(ProgressableId id) {
    auto found = _data.Upgrades().find(id);
    if (found == _data.Upgrades().end() || !found->second.IsDone()) return;
    // With the record gone, a second claim finds nothing and returns, so one upgrade cannot raise
    // the level twice. `id` is a copy and stays usable after the erase.
    _data.Upgrades().erase(found);
    const int level = GetCurrentLevel(id) + 1;
    _data.Levels().insert_or_assign(id, level);
    const ProgressableSettings* settings = _settings.Get(id);
    // Only a slot with an entry unlocking exactly at the new level gets a load; the others keep
    // what they show. With unlock levels 1 and 3, a claim that reaches level 2 loads nothing for
    // that slot.
    if (settings != nullptr && GetProgressable(id) != nullptr)
        for (const ProgressableComponentSlotSettings& slot : settings->Slots())
            if (const ProgressableComponentData* entry = slot.GetComponentAtLevel(level))
                LoadComponent(id, slot.ComponentType(), entry->_componentReference);
    SetWorkshopState(id, ProcessingState::Idle);
    // Needs the new level to be stored already: with two upgrades MaxLevel is 3, so the claim that
    // reaches 3 turns the station's interaction off.
    SetWorkshopInteraction(id);
    const ProgressableCategory category = settings != nullptr ? settings->Category() : ProgressableCategory::None;
    if (ShouldInvokeClaimEffect(category) && _c.effects != nullptr)
        if (ProgressableWorkshop* workshop = GetWorkshop(id))
            if (Engine::Transform* parent = workshop->EffectParent())
                _c.effects->Play(Gameplay::VisualEffectInfo(static_cast<int>(std::hash<const void*>()(workshop)),
                                                            Gameplay::VisualEffectType::ObjectUpgraded,
                                                            parent->GetPosition(), parent, false));
    _upgradeClaimed.Raise(id);
    if (_c.claimSound != nullptr) _c.claimSound->PlayClaimSound();
    if (_c.analytics != nullptr) {
        UpgradeClaimEvent event;
        event.ZoneName = ZoneName();
        event.Item = ProgressableIdName(id);
        _c.analytics->AddUpgradeClaim(event);
    }
}

void ProgressablesModel::SkipTime(ProgressableId id, std::int64_t secondsToSkip, bool withAds) {
    auto found = _data.Upgrades().find(id);
    if (found == _data.Upgrades().end() || found->second.IsDone()) return;
    UpgradingProgressableSerializable& record = found->second;
    const std::int64_t now = Now();
    // A negative skip counts as zero, and the result is never earlier than now. With 50 seconds
    // left, skipping 80 gives now rather than now - 30, and the next line finishes the upgrade at
    // once.
    record.SetDoneTime(std::max(record.DoneTime() - std::max<std::int64_t>(secondsToSkip, 0), now));
    if (record.DoneTime() - now <= 0) FinishUpgrade(record);
    if (_c.analytics != nullptr) {
        UpgradeTimeSkippedEvent event;
        event.ZoneName = "Progressable";
        event.Type = withAds ? "ads" : "gems";
        event.Item = ProgressableIdName(id);
        _c.analytics->AddUpgradeTimeSkipped(event);
    }
}

std::vector<const IProgressableAbilityUnlock*> ProgressablesModel::GetUnlockedAbilitiesOfType(
    ProgressableId id, ProgressableAbilityUnlockType type) const {
    std::vector<const IProgressableAbilityUnlock*> unlocks;
    // Settings of a kind without abilities fail the cast, and an id without settings gives null as
    // well, so both end in an empty list.
    const auto* settings = dynamic_cast<const ProgressableSettingsWithAbilities*>(_settings.Get(id));
    if (settings == nullptr) return unlocks;
    for (const IProgressableAbilityUnlock* unlock : settings->GetAbilitiesForLevel(GetCurrentLevel(id)))
        if (unlock->UnlockType() == type) unlocks.push_back(unlock);
    return unlocks;
}

float ProgressablesModel::GetMaxModifierOfModifyAbility(ProgressableId id, ProgressableAbilityUnlockType type) const {
    float best = 0.0f;
    // Tells "nothing found yet" apart from a real 0, so negative modifiers compare correctly: -20
    // and -5 give -5, not 0. Without any modify action the result is 0.
    bool any = false;
    for (const IProgressableAbilityUnlock* unlock : GetUnlockedAbilitiesOfType(id, type))
        if (const auto* modify = dynamic_cast<const ModifyAbilityAction*>(unlock)) {
            if (!any || modify->ModifierRelativeToBaseInPercents() > best) best = modify->ModifierRelativeToBaseInPercents();
            any = true;
        }
    return best;
}

void ProgressablesModel::LoadComponent(ProgressableId id, ProgressableComponentType type,
                                       const Engine::AssetReference& reference) {
    // Returning before a number is drawn leaves an earlier request for this slot as the latest
    // one, so its result can still be applied.
    if (_c.catalogue == nullptr || !reference.RuntimeKeyIsValid()) return;
    const SlotKey slot{id, type};
    const std::uint64_t request = ++_requests;
    // Recorded before the load starts, so the completion finds its number. If requests 4 and 5 go
    // out for the same slot, only 5 matches in OnComponentLoaded, whichever finishes first.
    _latestRequest[slot] = request;
    LoadComponentAsync(_c.catalogue, reference.RuntimeKey(), _alive,
                       [this, slot, request](Engine::AssetHandle handle) { OnComponentLoaded(slot, request, std::move(handle)); })
        .Forget();
}

void ProgressablesModel::OnComponentLoaded(SlotKey slot, std::uint64_t request, Engine::AssetHandle handle) {
    if (!handle.IsValid()) return;
    // A newer request for this slot overtook this one: it is not applied.
    auto latest = _latestRequest.find(slot);
    if (latest == _latestRequest.end() || latest->second != request) {
        handle.Release();
        return;
    }
    if (Progressable* progressable = GetProgressable(slot.first))
        progressable->ApplyComponent(slot.second, handle.ResultAs<ProgressableComponentSettings>());
    // The handle is kept for as long as its component is shown. The previous one is released only
    // now, after the new component was applied, so the slot's old asset is not let go while it is
    // still in use.
    auto kept = _currentlyLoadedComponentHandles.find(slot);
    if (kept != _currentlyLoadedComponentHandles.end()) {
        kept->second.Release();
        kept->second = std::move(handle);
    } else {
        _currentlyLoadedComponentHandles.emplace(slot, std::move(handle));
    }
}

void ProgressablesModel::Update() {
    // One reading serves the whole pass, so records due at the same second finish together.
    // Records that fell due before the data was loaded are finished by the first pass after it.
    const std::int64_t now = Now();
    for (auto& entry : _data.Upgrades()) {
        UpgradingProgressableSerializable& record = entry.second;
        if (!record.IsDone() && record.DoneTime() - now <= 0) FinishUpgrade(record);
    }
}

void ProgressablesModel::OnDataLoaded() {
    _workshopsDict.clear();
    for (ProgressableWorkshop* workshop : SceneObjectsRegistry::GetAllConfigurable<ProgressableWorkshop>()) {
        const ProgressableId id = workshop->Id();
        // Must come before the calls below, since SetWorkshopInteraction finds the station through
        // `_workshopsDict`.
        _workshopsDict[id] = Engine::Ref<ProgressableWorkshop>(workshop);
        workshop->SetState(GetProgressableState(id));
        SetWorkshopInteraction(id);
    }
    _progressablesDict.clear();
    for (Progressable* progressable : SceneObjectsRegistry::GetAllConfigurable<Progressable>()) {
        const ProgressableId id = progressable->Id();
        _progressablesDict[id] = Engine::Ref<Progressable>(progressable);
        const ProgressableSettings* settings = _settings.Get(id);
        if (settings == nullptr) continue;
        const int level = GetCurrentLevel(id);
        // Nothing has been applied to the object yet, so each slot needs the component in force at
        // this level, not just one unlocking exactly there. With unlock levels 1 and 3, level 2
        // loads the entry for 1, where the exact lookup in ClaimUpgrade would find none.
        for (const ProgressableComponentSlotSettings& slot : settings->Slots())
            if (const ProgressableComponentData* entry = slot.GetComponentForLevel(level))
                LoadComponent(id, slot.ComponentType(), entry->_componentReference);
    }
}

std::vector<ProgressableUpgradeTimer> ProgressablesModel::UpgradingProgressables() const {
    std::vector<ProgressableUpgradeTimer> timers;
    for (const auto& entry : _data.Upgrades()) {
        const ProgressableSettings* settings = _settings.Get(entry.first);
        // The title stays empty for a record whose id has no settings; the timer is listed all the
        // same.
        timers.push_back({static_cast<int>(entry.first), settings != nullptr ? settings->Title() : std::string(),
                          entry.second.TargetLevel(), entry.second.DoneTime(), entry.second.IsDone()});
    }
    return timers;
}

void ProgressablesModel::Dispose() {
    *_alive = false;
    // The flag is already down, so loads still pending release their own handles instead of
    // calling back. Clearing the map afterwards means a second call, such as the destructor's
    // after an explicit Dispose, has nothing left to release.
    for (auto& entry : _currentlyLoadedComponentHandles) entry.second.Release();
    _currentlyLoadedComponentHandles.clear();
    _latestRequest.clear();
}

}  // namespace Tundralis
