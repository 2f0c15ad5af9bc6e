/*
 * Decides whether the dog can be sent to dig up a loot cache, sends it, and follows the send
 * through reaching, digging and claiming. TryStartScavenging picks the closest cache and
 * subscribes to the dog's state data; those events add a marker, start the cooldown and finally
 * remove the marker and let the dog be petted. Ticks, combat, cold zones and world changes lead to
 * the same blocked test, whose result goes out as an event. The cache list comes from
 * RefreshLootCaches, and until that has run no cache counts as available. The cooldown, the set of
 * dug up caches and the marker list tie these steps together.
 */
#include "companion/scavenge/CompanionGoToScavengeModel.h"

#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <limits>
#include <utility>

#include <glm/geometric.hpp>

#include "combat/spawn/EntitiesSpawnModel.h"
#include "companion/Companion.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/config/CompanionConfig.h"
#include "companion/config/CompanionsConfigs.h"
#include "companion/LocalClock.h"
#include "companion/scavenge/IDogScavengeSettingsProvider.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/ui/DogScavengeButtonViewModel.h"
#include "crafting/views/IToastPresenter.h"
#include "expeditions/run/ExpeditionModel.h"
#include "hud/gameplay/GameplayWindow.h"
#include "hud/gameplay/IGameplayWindowViewModel.h"
#include "hud/indicators/OffScreenTargetIndicatorsViewModel.h"
#include "platform/async/NextFrame.h"
#include "platform/async/Routine.h"
#include "platform/async/Task.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"
#include "player/ICharacterCombatEvents.h"
#include "player/world/SceneStateChangableObjectsModel.h"
#include "scavenges/content/ILootCacheBehaviour.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "sdk/IGameplayWindowSource.h"
#include "sdk/notifications/IUpgradableObjectsModel.h"
#include "spine/gameplay/GameplaySceneContext.h"
#include "spine/models/FindModel.h"
#include "spine/models/IModelsHolder.h"
#include "spine/root/Game.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/settings/LocalSettingsCollection.h"
#include "spine/settings/SettingsModel.h"
#include "spine/spawn/LootCache.h"
#include "spine/time/TimeModel.h"
#include "tasks/kinds/IOffScreenTargetIndicatorsViewModel.h"
#include "upgrades/StateChangeableObject.h"
#include "world/ICompanionsSpawnModel.h"
#include "world/navigation/IPathfindingService.h"
#include "world/temperature/ColdAreaZonesModel.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// The scene context names a plain component, which may be the character itself or another
// component on the same object; both cases are tried. Null when there is no gameplay scene or no
// character.
Character* ActiveCharacter(IModelsHolder& models) {
    auto* scenes = models.Get<ScenesModel>(true);
    auto* context = scenes != nullptr ? scenes->TryGetActiveSceneContext<GameplaySceneContext>(true) : nullptr;
    Engine::Component* named = context != nullptr ? context->Character() : nullptr;
    if (named == nullptr) return nullptr;
    if (auto* character = dynamic_cast<Character*>(named)) return character;
    return named->GetComponent<Character>();
}

// A dog state class by the name the tree and the template use; none when no such state is registered.
std::vector<std::type_index> StateTypes(std::initializer_list<const char*> names) {
    // A name that is not registered is skipped, so the list can be short or empty. IsDogInStateOf
    // answers false for an empty list.
    std::vector<std::type_index> types;
    for (const char* name : names)
        if (const Engine::TypeRegistry::TypeInfo* info = Engine::TypeRegistry::Global().Find(name)) types.push_back(info->type);
    return types;
}

// Null when the cache has no behaviour or one of another kind; callers use this as the test for a
// cache with loot to claim.
ILootCacheBehaviour* LootBehaviourOf(const StateChangeableObject& cache) {
    return dynamic_cast<ILootCacheBehaviour*>(cache.StateChangeableObjectBehaviour());
}

// Dug up, loot not yet claimed: index N - 2 of N states.
bool IsDugUpNotClaimed(const StateChangeableObject& cache) {
    // With 4 states, numbered 0 to 3, this holds at index 2; at index 3 the cache is at its last
    // state.
    return cache.CurrentStateIndex() == cache.StatesAmount() - 2;
}

}  // namespace

// The cooldown end starts at minus infinity, so IsOnCooldown is false until a first cooldown is
// started. The collaborators looked up below may be null, and the methods that use them test for
// that.
CompanionGoToScavengeModel::CompanionGoToScavengeModel(IModelsHolder& models)
    : _models(models),
      _resetCooldownTime(-std::numeric_limits<double>::infinity()),
      _statesToBlockScavenge{std::type_index(typeid(ScavengeForLootCacheState)), std::type_index(typeid(DiggingLootState))},
      _statesToAllowReenterPettingState(StateTypes({"Tundralis.Gameplay.Companion.FollowingCharacterState",
                                                    "Tundralis.Gameplay.Companion.WaitingIdleState"})),
      _ridingStates(StateTypes({"Tundralis.Gameplay.Companion.SittingInTheSnowMobileState"})) {
    _companionsSpawnModel = FindModel<ICompanionsSpawnModel>(models);
    // Keeps a way to ask for the live entities instead of a copy, so each refresh reads the list
    // as it is at that moment.
    if (auto* spawn = models.Get<EntitiesSpawnSystem::EntitiesSpawnModel>(true))
        _liveEntities = [spawn] { return spawn->GetEntitiesByType(typeid(StateChangableObjectEntity)); };
    _character = Engine::Ref<Character>(ActiveCharacter(models));
    _settingsModel = models.Get<SettingsModel>(true);
    _uiModel = FindModel<UI::IGameplayWindowSource>(models);
    _toasts = FindModel<UI::IToastPresenter>(models);
    _timeModel = models.Get<TimeModel>(true);
    _characterCombatModel = FindModel<ICharacterCombatEvents>(models);
    _coldAreaZonesModel = models.Get<ColdAreaZonesModel>(true);

    if (_timeModel != nullptr)
        _secondsTick = Engine::Subscription(_timeModel->SecondsTick, [this](int) { OnSecondsTick(); });
    if (Character* character = _character.Get())
        _characterSpawned = Engine::Subscription(character->Spawned, [this] { ValidateScavengePossibility(); });
    if (_coldAreaZonesModel != nullptr) {
        _coldZoneEntered = Engine::Subscription(_coldAreaZonesModel->OnColdZoneEntered, [this] { ValidateScavengePossibility(); });
        _coldZoneExited = Engine::Subscription(_coldAreaZonesModel->OnColdZoneExited, [this] { ValidateScavengePossibility(); });
    }
    // Either the dog is there and is taken at once, or the spawn event is watched, filtered to the
    // dog because it is raised for other companions too.
    if (_companionsSpawnModel != nullptr) {
        if (auto* dog = dynamic_cast<Companion*>(_companionsSpawnModel->GetCompanion(FriendshipableObjectId::DogCompanion)))
            OnCompanionSpawned(*dog);
        else if (Engine::Event<Companion&>* spawned = _companionsSpawnModel->CompanionSpawnedEvent())
            _companionSpawned = Engine::Subscription(*spawned, [this](Companion& companion) {
                if (companion.GetFriendshipableObjectId() == FriendshipableObjectId::DogCompanion) OnCompanionSpawned(companion);
            });
    }
}

CompanionGoToScavengeModel::~CompanionGoToScavengeModel() { Dispose(); }

// Replaces the provider held so far. With none set, the cooldown length comes from the configs,
// see GetScavengeCooldownTime.
void CompanionGoToScavengeModel::SetScavengeSettingsProvider(std::unique_ptr<IDogScavengeSettingsProvider> provider) {
    _dogScavengeSettingsProvider = std::move(provider);
}

// Takes the dog and the two data containers through which its states report. Combat is followed
// from here on, not from the constructor, since the reaction to it is mostly about the dog.
void CompanionGoToScavengeModel::OnCompanionSpawned(Companion& companion) {
    _companion = Engine::Ref<Companion>(&companion);
    // None when the dog's state list lacks them: then no send is followed.
    if (const Companion::Machine* machine = companion.GetStateMachine()) {
        // The cast relies on the machine filing a container under its own class, the key used in
        // the lookup.
        _companionScavengeStateData =
            static_cast<ScavengeForLootCacheStateDataContainer*>(machine->TryGetData(typeid(ScavengeForLootCacheStateDataContainer)));
        _companionDiggingStateData =
            static_cast<DiggingLootStateDataContainer*>(machine->TryGetData(typeid(DiggingLootStateDataContainer)));
    }
    if (_characterCombatModel != nullptr)
        _combatStateChanged = Engine::Subscription(_characterCombatModel->StateChanged(),
                                                   [this](CharacterCombatState state) { OnCombatStateChanged(state); });
}

Companion* CompanionGoToScavengeModel::GetCompanionDog() const { return _companion.Get(); }

// ---- ladders ----

namespace {

// Out of its state, teleported, then a frame later free to path again (even
// over an animation's hold). The dog may be gone at any wait.
Engine::Task<void> CompanionGoToScavengeModelLadderMove(Engine::Ref<Companion> dog, glm::vec3 position) {
    dog->ForceQuitCurrentState();
    co_await dog->Teleport(position);
    if (!dog) co_return;
    co_await Engine::NextFrame();
    if (!dog) co_return;
    if (CompanionPathfindingBehaviour* pathfinding = dog->PathfindingBehaviour()) pathfinding->SetAiBlocked(false, true);
}

}  // namespace

void CompanionGoToScavengeModel::SetWaitingAtLadder(bool waiting) {
    if (Companion* dog = _companion.Get()) dog->SetIdleWaiting(waiting, false);
}

void CompanionGoToScavengeModel::MoveAlongLadder(const glm::vec3& position) {
    // The routine gets its own reference to the dog by value, so it can notice after each wait
    // that the dog has gone. Nobody waits for it to finish.
    if (Companion* dog = _companion.Get()) CompanionGoToScavengeModelLadderMove(Engine::Ref<Companion>(dog), position).Forget();
}

std::unique_ptr<UI::IDogScavengeButtonViewModel> CompanionGoToScavengeModel::CreateDogScavengeButtonViewModel(
    IModelsHolder& models, bool showHintOnOpen) {
    return std::make_unique<DogScavengeButtonViewModel>(models, showHintOnOpen);
}

// Subscribes to three sources of world change. The first two leave out loot caches; other objects
// that change may alter which caches can be reached, so the blocked test is repeated.
void CompanionGoToScavengeModel::OnGameLoaded() {
    if (auto* expedition = _models.Get<ExpeditionModel>(true))
        _expeditionObjectChanged = Engine::Subscription(expedition->ExpeditionStateChangableObjectChanged,
                                                        [this](StateChangeableObject& object) {
                                                            if (object.GetUpgradableId() != UpgradableObjectId::DiggableLootCache)
                                                                OnWorldChanged();
                                                        });
    if (auto* scene = _models.Get<SceneStateChangableObjectsModel>(true))
        _sceneObjectChanged = Engine::Subscription(scene->SceneStateChangeableObjectChanged,
                                                   [this](ISceneStateChangableObject& object) {
                                                       if (object.UpgradableId() != UpgradableObjectId::DiggableLootCache)
                                                           OnWorldChanged();
                                                   });
    if (auto* upgradables = FindModel<IUpgradableObjectsModel>(_models))
        _upgradableObjectStateChanged = Engine::Subscription(
            upgradables->UpgradableObjectStateChanged(), [this](UpgradableObjectId, UpgradableObjectState) { OnWorldChanged(); });
}

// ---- the caches ----

void CompanionGoToScavengeModel::RefreshLootCaches() {
    // Rebuilds the cache list from the live entities and then derives the dug up set from the
    // caches' own state, so loot left unclaimed earlier gets its marker back.
    std::vector<Engine::Ref<StateChangableObjectEntity>> caches;
    if (_liveEntities)
        if (const auto* live = _liveEntities())
            for (EntitiesSpawnSystem::ISpawnableEntity* entity : *live) {
                auto* cache = dynamic_cast<StateChangableObjectEntity*>(entity);
                // Filters on the spawn type as well as the class, because other objects that
                // change state share the entity class.
                if (cache != nullptr && cache->SpawnableType() == std::type_index(typeid(EntitiesSpawnSystem::LootCache)))
                    caches.emplace_back(cache);
            }
    _lootCaches = std::move(caches);

    UI::IOffScreenTargetIndicatorsViewModel* indicators = OffScreenCacheLootIndicatorViewModel();
    if (indicators != nullptr)
        for (const Engine::Ref<StateChangableObjectEntity>& cache : *_lootCaches)
            if (cache && _diggedUpButNotClaimedLootCaches.contains(cache.Get()))
                indicators->RemoveIndicator(IndicatorTarget(*cache));
    // The set may name caches the new list no longer holds: their indicators go too.
    _diggedUpButNotClaimedLootCaches.clear();

    // Read from the state index alone, so it also finds caches that were dug up before this model
    // existed.
    for (const Engine::Ref<StateChangableObjectEntity>& cache : *_lootCaches)
        if (cache && IsDugUpNotClaimed(*cache)) _diggedUpButNotClaimedLootCaches.insert(cache.Get());
    // A routine already waiting is not started again: it reads the list and the set when it wakes
    // and so picks up this refresh.
    if (!_diggedUpButNotClaimedLootCaches.empty() && !_registerIndicatorsRoutine.IsRunning())
        _registerIndicatorsRoutine = Game::StartRoutine(RegisterIndicatorsRoutine());
}

// Waits for the HUD's marker list and one frame more, then adds a marker for the caches that are
// still in the set at that time.
Engine::Routine CompanionGoToScavengeModel::RegisterIndicatorsRoutine() {
    co_yield Engine::WaitUntil([this] { return OffScreenCacheLootIndicatorViewModel() != nullptr; });
    co_yield nullptr;
    if (_lootCaches)
        for (const Engine::Ref<StateChangableObjectEntity>& cache : *_lootCaches)
            if (cache && _diggedUpButNotClaimedLootCaches.contains(cache.Get())) CreateLootCacheIndicator(cache.Get(), true);
    // Emptied at the end so that Dispose does not try to stop a routine that has finished.
    _registerIndicatorsRoutine = Engine::RoutineHandle();
}

// The count is 0 when there is no provider.
bool CompanionGoToScavengeModel::TryGetScavengeAttemptsCount(int& count) {
    count = 0;
    return _dogScavengeSettingsProvider != nullptr && _dogScavengeSettingsProvider->TryGetScavengeAttemptsCount(count);
}

// Leaves out caches that are dug up and waiting for their loot to be claimed, and caches at their
// last state.
bool CompanionGoToScavengeModel::IsChoosable(StateChangableObjectEntity* cache) const {
    return cache != nullptr && !_diggedUpButNotClaimedLootCaches.contains(cache) && !cache->MaxState();
}

// One choosable and reachable cache is enough for false. Without a dog nothing is reachable, so
// the answer is true even when the list is full.
bool CompanionGoToScavengeModel::NoAvailableLootCaches() const {
    if (!_lootCaches || _lootCaches->empty()) return true;
    for (const Engine::Ref<StateChangableObjectEntity>& ref : *_lootCaches) {
        StateChangableObjectEntity* cache = ref.IsUsable() ? ref.Get() : nullptr;
        if (IsChoosable(cache) && IsLootCacheReachable(cache)) return false;
    }
    return true;
}

bool CompanionGoToScavengeModel::IsLootCacheReachable(StateChangableObjectEntity* cache) const {
    Companion* dog = _companion.Get();
    if (cache == nullptr || dog == nullptr) return false;
    CompanionPathfindingBehaviour* pathfinding = dog->PathfindingBehaviour();
    return pathfinding != nullptr && pathfinding->IsPositionReachable(cache->GetTransform()->GetPosition());
}

// Picks by straight distance from the dog and does not ask for a path; the caller tests whether
// the chosen cache can be reached.
StateChangableObjectEntity* CompanionGoToScavengeModel::FindClosestUnscavengedLootCache() const {
    Companion* dog = _companion.Get();
    if (!_lootCaches || _lootCaches->empty() || dog == nullptr) return nullptr;
    const glm::vec3 from = dog->GetTransform()->GetPosition();
    StateChangableObjectEntity* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Engine::Ref<StateChangableObjectEntity>& ref : *_lootCaches) {
        StateChangableObjectEntity* cache = ref.IsUsable() ? ref.Get() : nullptr;
        if (!IsChoosable(cache)) continue;
        const glm::vec3 offset = cache->GetTransform()->GetPosition() - from;
        // The squared distance is enough to compare and saves the root: an offset of (3, 0, 4)
        // gives 25 and one of (6, 0, 0) gives 36, the same order as 5 and 6.
        const float distance = glm::dot(offset, offset);
        // Strictly smaller: on a tie the earlier cache of the list stays.
        if (distance < best) {
            best = distance;
            closest = cache;
        }
    }
    return closest;
}

bool CompanionGoToScavengeModel::IsDiggedUpButNotClaimed(const StateChangableObjectEntity* cache) const {
    return _diggedUpButNotClaimedLootCaches.contains(cache);
}

bool CompanionGoToScavengeModel::HasNotFullyDiggedUpIndicator(const Engine::Transform* target) const {
    return std::any_of(_notFullyDiggedUpLootCachesIndicators.begin(), _notFullyDiggedUpLootCachesIndicators.end(),
                       [target](const Engine::Ref<Engine::Transform>& held) { return held.Get() == target; });
}

// ---- the blocked test ----

bool CompanionGoToScavengeModel::IsDogInStateOf(const std::vector<std::type_index>& states) const {
    // Matches the exact class of the current state. No dog, no state machine or no current state
    // all answer false.
    Companion* dog = _companion.Get();
    auto* machine = dog != nullptr ? dog->GetStateMachine() : nullptr;
    if (machine == nullptr) return false;
    const std::optional<std::type_index> current = machine->GetCurrentStateType();
    return current && std::find(states.begin(), states.end(), *current) != states.end();
}

// True if a single reason holds: cooldown, no cache to go to, no living character, combat, or a
// dog already running to a cache or digging. A missing combat model counts as not in combat.
bool CompanionGoToScavengeModel::IsScavengeBlocked() const {
    if (IsOnCooldown()) return true;
    if (NoAvailableLootCaches()) return true;
    const Character* character = _character.Get();
    if (character == nullptr || !character->IsAlive()) return true;
    if (_characterCombatModel != nullptr && _characterCombatModel->CurrentState() != CharacterCombatState::NotInCombat)
        return true;
    return IsDogInStateOf(_statesToBlockScavenge);
}

void CompanionGoToScavengeModel::ValidateScavengePossibility() {
    // The test may run a path query for each cache, so it is skipped when nobody listens.
    if (BlockedGoToScavenge.HasListeners()) BlockedGoToScavenge.Raise(IsScavengeBlocked());
}

// ---- a send ----

void CompanionGoToScavengeModel::TryStartScavenging() {
    // Marked on the first press, even when the send is refused below.
    if (!_data.WasButtonHinted()) _data.MarkButtonAsHinted();
    Companion* dog = _companion.Get();
    // The order of the tests decides which message the player sees: riding, then no cache, then an
    // unreachable one, and the general refusal last.
    if (IsDogInStateOf(_ridingStates)) {
        Engine::Log::Info(NotYetMessage);
        ShowMessage(message_LC_Blocked);
        return;
    }
    StateChangableObjectEntity* cache = FindClosestUnscavengedLootCache();
    if (cache == nullptr) {
        Engine::Log::Info(NoCachesMessage);
        ShowMessage(message_LC_Available);
        return;
    }
    if (!IsLootCacheReachable(cache)) {
        Engine::Log::Info(NotReachableMessage);
        ShowMessage(message_LC_Reachable);
        return;
    }
    // The cache found above is choosable and reachable, so what can still block here is the
    // cooldown, the character, combat or the dog's present state.
    if (IsScavengeBlocked()) {
        Engine::Log::Info(NotYetMessage);
        ShowMessage(message_LC_Blocked);
        return;
    }
    // Drops the subscriptions of an earlier send before its state is forced to quit, so the
    // interrupted run cannot report as this one.
    ResetScavengeState();
    Engine::Log::Info(StartMessage);
    if (auto* machine = dog->GetStateMachine()) machine->ForceQuitCurrentState();
    // The dog is not null here, because FindClosestUnscavengedLootCache returns no cache without
    // one.
    dog->GoToScavenge(cache);
    // Blocks the button at once instead of waiting for the next validation to see the dog's new
    // state.
    BlockedGoToScavenge.Raise(true);
    SetupScavengeState(*cache);
    ScavengeStepped.Raise("send", cache);
}

// Ends only the reports of the current send. Claim subscriptions stay, so loot already dug up can
// still be claimed after an interrupted or a new send.
void CompanionGoToScavengeModel::ResetScavengeState() {
    _reachedLootCache = Engine::Subscription();
    _diggedUp = Engine::Subscription();
}

// A missing data container leaves that step unfollowed; the claim is listened to in either case.
void CompanionGoToScavengeModel::SetupScavengeState(StateChangableObjectEntity& cache) {
    if (_companionScavengeStateData != nullptr)
        _reachedLootCache = Engine::Subscription(_companionScavengeStateData->ReachedLootCache,
                                                 [this](StateChangableObjectEntity* reached) { LootCacheReached(reached); });
    if (_companionDiggingStateData != nullptr)
        _diggedUp = Engine::Subscription(_companionDiggingStateData->DiggedUp,
                                         [this](StateChangableObjectEntity* dug) { CacheDiggedUp(dug); });
    ListenToLootClaimed(cache);
}

void CompanionGoToScavengeModel::ListenToLootClaimed(StateChangableObjectEntity& cache) {
    ILootCacheBehaviour* loot = LootBehaviourOf(cache);
    if (loot == nullptr) return;
    // Once per cache, however many sends and indicators come.
    StopListeningToLootClaimed(&cache);
    _lootClaimed.emplace_back(&cache, Engine::Subscription(loot->LootClaimed(),
                                                           [this](StateChangeableObject& claimed) { LootClaimed(claimed); }));
}

// Erasing the entry destroys its subscription. It does nothing for a cache that was not listened
// to.
void CompanionGoToScavengeModel::StopListeningToLootClaimed(const StateChangeableObject* cache) {
    std::erase_if(_lootClaimed, [cache](const auto& entry) { return entry.first == cache; });
}

// Reported once per send, so the subscription is dropped first. The marker is added as not fully
// dug up, which lets combat take it away again.
void CompanionGoToScavengeModel::LootCacheReached(StateChangableObjectEntity* cache) {
    _reachedLootCache = Engine::Subscription();
    CreateLootCacheIndicator(cache, false);
}

// Used for a cache the dog has just reached and for one found already dug up. Without a HUD no
// marker is added, but a cache not fully dug up is still recorded.
void CompanionGoToScavengeModel::CreateLootCacheIndicator(StateChangableObjectEntity* cache, bool fullyDiggedUp) {
    if (cache == nullptr) return;
    Engine::Transform* target = IndicatorTarget(*cache);
    if (UI::IOffScreenTargetIndicatorsViewModel* indicators = OffScreenCacheLootIndicatorViewModel()) {
        // The icon stays empty when the cache has no loot behaviour or the dog is gone.
        std::string icon;
        if (LootBehaviourOf(*cache) != nullptr) {
            ListenToLootClaimed(*cache);
            if (Companion* dog = _companion.Get()) icon = dog->Config().LootCacheIcon();
        }
        indicators->AddIndicator(target, icon, UI::IOffScreenTargetIndicatorsViewModel::IndicatorType::DogIndicator, 1.0f);
    }
    if (!fullyDiggedUp && !HasNotFullyDiggedUpIndicator(target)) _notFullyDiggedUpLootCachesIndicators.emplace_back(target);
}

// Moves the cache from the half dug markers to the dug up set; its marker stays until the loot is
// claimed.
void CompanionGoToScavengeModel::CacheDiggedUp(StateChangableObjectEntity* cache) {
    _diggedUp = Engine::Subscription();
    if (cache != nullptr) {
        const Engine::Transform* target = IndicatorTarget(*cache);
        // Also sweeps out entries whose target has since been destroyed.
        std::erase_if(_notFullyDiggedUpLootCachesIndicators,
                      [target](const Engine::Ref<Engine::Transform>& held) { return held.Get() == target || !held; });
        // Must come before StartCooldown, which asks whether caches are left: if this was the last
        // one, the set rules it out and no cooldown starts.
        _diggedUpButNotClaimedLootCaches.insert(cache);
    }
    ScavengeStepped.Raise("dug", cache);
    StartCooldown();
}

// Ends a cache's run: marker and set entry go, and the dog may wait to be petted. For a cache
// without loot behaviour only the petting and the step event remain.
void CompanionGoToScavengeModel::LootClaimed(StateChangeableObject& cache) {
    auto* entity = dynamic_cast<StateChangableObjectEntity*>(&cache);
    const bool loot = LootBehaviourOf(cache) != nullptr;
    if (loot) {
        if (UI::IOffScreenTargetIndicatorsViewModel* indicators = OffScreenCacheLootIndicatorViewModel())
            indicators->RemoveIndicator(IndicatorTarget(cache));
        _diggedUpButNotClaimedLootCaches.erase(entity);
    }
    // Following or idling: the dog comes back to be petted at the cache.
    if (IsDogInStateOf(_statesToAllowReenterPettingState))
        if (Companion* dog = _companion.Get()) dog->SetWaitingForPet(true, entity);
    ScavengeStepped.Raise("claimed", &cache);
    // Last: the handler running now is the one this drops.
    if (loot) StopListeningToLootClaimed(&cache);
}

// ---- the cooldown ----

void CompanionGoToScavengeModel::StartCooldown() {
    // No cooldown after the last cache.
    if (NoAvailableLootCaches()) return;
    // The end is stored as a moment, not counted down: a 30 s cooldown started at 100 ends at 130,
    // however many ticks arrive in between.
    _resetCooldownTime = LocalClock::NowSecondsPrecise() + static_cast<double>(GetScavengeCooldownTime());
    // False means that the notice of the cooldown's end is still owed; OnSecondsTick gives it.
    _cooldownStateChangedEventWasInvoked = false;
    // The time left goes out before the state change, so listeners have a number by the time they
    // learn that a cooldown began.
    OnCooldownTick.Raise(static_cast<float>(WholeSecondsLeft()));
    CooldownStateChanged.Raise(true);
    // The button keeps its enabled look under the cooldown panel.
    BlockedGoToScavenge.Raise(false);
}

int CompanionGoToScavengeModel::WholeSecondsLeft() const {
    // The whole seconds below what is left: 59 right after a 60 s start, as a
    // clock that moved on by a moment would read it.
    const double left = _resetCooldownTime - LocalClock::NowSecondsPrecise();
    // With 12.4 s left this gives 13 - 1 = 12, with exactly 12 s it gives 11, and with 0.3 s it
    // gives 0. The result is never negative.
    return left > 0.0 ? static_cast<int>(std::ceil(left)) - 1 : 0;
}

// Strictly before the end, so the cooldown is over at the exact end moment.
bool CompanionGoToScavengeModel::IsOnCooldown() const { return LocalClock::NowSecondsPrecise() < _resetCooldownTime; }

// Takes the first source that answers: the settings provider, the config of the dog in the scene,
// the dog's entry in the local settings, then the fixed default.
float CompanionGoToScavengeModel::GetScavengeCooldownTime() const {
    float cooldown = 0.0f;
    if (_dogScavengeSettingsProvider != nullptr && _dogScavengeSettingsProvider->TryGetScavengeCooldownTime(cooldown))
        return cooldown;
    if (Companion* dog = _companion.Get()) return dog->Config().ScavengeCooldownInSeconds();
    const CompanionsConfigs* configs =
        _settingsModel != nullptr ? _settingsModel->Local().CompanionsConfigs<CompanionsConfigs>() : nullptr;
    if (const CompanionConfig* config = configs != nullptr ? configs->Get(FriendshipableObjectId::DogCompanion) : nullptr)
        return config->ScavengeCooldownInSeconds();
    return DefaultScavengeCooldown;
}

// During a cooldown it reports the time left. The first tick after the end announces the end and
// the blocked state, and later ticks do nothing until another cooldown clears the flag.
void CompanionGoToScavengeModel::OnSecondsTick() {
    if (IsOnCooldown()) {
        OnCooldownTick.Raise(static_cast<float>(WholeSecondsLeft()));
        return;
    }
    if (_cooldownStateChangedEventWasInvoked) return;
    // Set before the events are raised, so a listener that starts a new cooldown has its cleared
    // flag kept.
    _cooldownStateChangedEventWasInvoked = true;
    CooldownStateChanged.Raise(false);
    BlockedGoToScavenge.Raise(IsScavengeBlocked());
}

// ---- combat and world changes ----

void CompanionGoToScavengeModel::OnCombatStateChanged(CharacterCombatState state) {
    // Only the first step into combat acts; moving between combat states returns early, without
    // raising the blocked event again.
    if (state != CharacterCombatState::NotInCombat) {
        if (_isInCombat) return;
        _isInCombat = true;
        // Dropped before the state is forced to quit, so an interrupted run cannot add a marker or
        // start a cooldown while it ends.
        ResetScavengeState();
        if (Companion* dog = _companion.Get(); dog != nullptr && dog->GetStateMachine() != nullptr)
            dog->GetStateMachine()->ForceQuitCurrentState();
        UI::IOffScreenTargetIndicatorsViewModel* indicators = OffScreenCacheLootIndicatorViewModel();
        // Markers of caches reached but not dug up are removed, since the run to them was broken
        // off. Those of dug up caches stay in the list, which is disabled as a whole until combat
        // ends.
        if (indicators != nullptr)
            for (const Engine::Ref<Engine::Transform>& target : _notFullyDiggedUpLootCachesIndicators)
                if (target) indicators->RemoveIndicator(target.Get());
        // Cleared even without a HUD, so the next run starts with an empty record.
        _notFullyDiggedUpLootCachesIndicators.clear();
        if (indicators != nullptr) indicators->Disable();
    } else {
        _isInCombat = false;
        if (UI::IOffScreenTargetIndicatorsViewModel* indicators = OffScreenCacheLootIndicatorViewModel()) indicators->Enable();
    }
    BlockedGoToScavenge.Raise(IsScavengeBlocked());
}

// Finished handles are cleared out first, so the list does not grow with each change. The new one
// is kept only if it still runs, for Dispose to stop.
void CompanionGoToScavengeModel::OnWorldChanged() {
    std::erase_if(_validations, [](const Engine::RoutineHandle& handle) { return !handle.IsRunning(); });
    Engine::RoutineHandle handle = Game::StartRoutine(ValidateAfterGraphUpdate());
    if (handle.IsRunning()) _validations.push_back(std::move(handle));
}

// A changed object can alter the navigation graph, and reachability read from a graph still being
// rebuilt would be out of date. So the test waits for the update to end and one frame more.
Engine::Routine CompanionGoToScavengeModel::ValidateAfterGraphUpdate() {
    co_yield Engine::WaitUntil([] {
        // Asked for again on each check, so a service that goes away ends the wait instead of
        // blocking it.
        const IPathfindingService* service = IPathfindingService::Active();
        return service == nullptr || !service->IsUpdatingGraphs();
    });
    co_yield nullptr;
    BlockedGoToScavenge.Raise(IsScavengeBlocked());
}

// ---- the HUD ----

UI::IOffScreenTargetIndicatorsViewModel* CompanionGoToScavengeModel::OffScreenCacheLootIndicatorViewModel() const {
    // Looked up on each call and not kept, so a HUD window that appears later or is replaced is
    // found. Null at any step means there is no marker list now.
    UI::IGameplayWindow* found = _uiModel != nullptr ? _uiModel->FindGameplayWindow() : nullptr;
    auto* window = dynamic_cast<UI::GameplayWindow*>(found);
    UI::IGameplayWindowViewModel* hud = window != nullptr ? window->GameplayViewModel() : nullptr;
    return hud != nullptr ? hud->DogLootCacheIndicatorViewModel().get() : nullptr;
}

// Markers are filed under this transform: the parent object's when there is one, else the cache's
// own. Adding, removing and recording must all go through here, or a marker would not be found
// again.
Engine::Transform* CompanionGoToScavengeModel::IndicatorTarget(const StateChangeableObject& cache) {
    Engine::GameObject* parent = cache.ParentObject();
    return parent != nullptr ? &parent->GetTransform() : cache.GetTransform();
}

void CompanionGoToScavengeModel::ShowMessage(std::string_view message) const {
    if (_toasts != nullptr) _toasts->ShowToast(message);
    // The message doubles as the step name, so listeners hear of a refusal even without a toast
    // presenter.
    ScavengeStepped.Raise(message, nullptr);
}

// The flag makes the destructor's call harmless after an explicit one. Subscriptions go before the
// routines are stopped, so no event can start a new routine in between.
void CompanionGoToScavengeModel::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _secondsTick = Engine::Subscription();
    _characterSpawned = Engine::Subscription();
    _coldZoneEntered = Engine::Subscription();
    _coldZoneExited = Engine::Subscription();
    _companionSpawned = Engine::Subscription();
    _upgradableObjectStateChanged = Engine::Subscription();
    _expeditionObjectChanged = Engine::Subscription();
    _sceneObjectChanged = Engine::Subscription();
    _combatStateChanged = Engine::Subscription();
    ResetScavengeState();
    _lootClaimed.clear();
    // Only routines that were started: stopping an empty handle is reported as a fault.
    if (_registerIndicatorsRoutine) Game::StopRoutine(_registerIndicatorsRoutine);
    // The waiting validations use this model when they wake, so they must be stopped before it
    // goes.
    for (const Engine::RoutineHandle& handle : _validations)
        if (handle) Game::StopRoutine(handle);
    _validations.clear();
}

}  // namespace Tundralis::Gameplay::Companion
