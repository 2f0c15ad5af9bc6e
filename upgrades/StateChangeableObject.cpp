/*
 * Steps world objects through their states, with SetState as the one place where the index
 * changes. Behaviour requests, the two Force calls and a restored record all go through it.
 * Reaching the last state by request or force leads into OnAllStatesFinished, which reports the
 * claim, stops listening and publishes the gathered bounds through UpdateNavmesh. Init and
 * SetupWithSettings have to run before SetupWithData, or the behaviour flag, items and timer in
 * the record are skipped. The derived types add GUID registration, one from Awake to OnDestroy,
 * the other from spawn to release.
 */
#include "upgrades/StateChangeableObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "crafting/views/IExpeditionActivity.h"
#include "framework/BraskLogger.h"
#include "framework/ComponentExtensions.h"
#include "framework/Guid.h"
#include "framework/SerializableType.h"
#include "framework/TextFormat.h"
#include "platform/core/Clock.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "player/world/ITaskObjectLocker.h"
#include "scavenges/content/IStateChangeableObjectBehaviour.h"
#include "sdk/analytics/IUpgradeAnalytics.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "spine/scenes/ScenesModel.h"
#include "spine/spawn/SimpleObjectType.h"
#include "tasks/core/EnumFields.h"
#include "tasks/core/ModelsHolderExtensions.h"
#include "upgrades/UpgradableObjectLevel.h"

namespace Tundralis {

namespace {

using Gameplay::Tasks::ModelsHolderExtensions;

std::string BoolText(bool value) { return value ? "True" : "False"; }

// Takes the first component, in GetComponents order, that implements the interface; null when the
// object is null or has none.
IStateChangeableObjectBehaviour* FindBehaviour(Engine::GameObject* object) {
    if (object == nullptr) return nullptr;
    std::vector<Engine::Component*> components;
    object->GetComponents(components);
    for (Engine::Component* component : components)
        if (auto* behaviour = dynamic_cast<IStateChangeableObjectBehaviour*>(component)) return behaviour;
    return nullptr;
}

}  // namespace

void StateChangeableObject::ReadFields(Engine::FieldReader& fields) {
    SimpleInteractable::ReadFields(fields);
    fields.Reference("_parentObject", _parentObject);
    fields.Reference("_stateChangeableObjectBehaviourType", _behaviourObject);
    fields.References("_states", _states);
    _upgradableId = Gameplay::Tasks::EnumFields::Read(fields, "_upgradableId", UpgradableObjectId::None);
    fields.Reference("_colliderForBounds", _colliderForBounds);
    _affectsNavmesh = fields.Bool("_affectsNavmesh", true);
    fields.Reference("_interactableState", _interactableState);
    fields.Reference("_notInteractableState", _notInteractableState);
}

void StateChangeableObject::SetStates(std::vector<UpgradableObjectLevel*> states) { _states.assign(states.begin(), states.end()); }
void StateChangeableObject::SetBehaviourObject(Engine::GameObject* object) {
    _behaviourObject = Engine::Ref<Engine::GameObject>(object);
}
void StateChangeableObject::SetParentObject(Engine::GameObject* parent) { _parentObject = Engine::Ref<Engine::GameObject>(parent); }
Engine::GameObject* StateChangeableObject::ParentObject() const { return _parentObject.Get(); }

// Measuring here puts the starting state's bounds into the cache before a later step hides that
// state.
void StateChangeableObject::Awake() {
    SimpleInteractable::Awake();
    CacheNavmeshBounds();
}

void StateChangeableObject::OnDestroy() { Dispose(); }

// The models pointer is replaced on each call, but the behaviour is looked up and subscribed to
// once. Dispose clears `_inited`, so a reused object can be initialised again.
void StateChangeableObject::Init(IModelsHolder& models) {
    _models = &models;
    if (_inited) return;
    _behaviour = FindBehaviour(_behaviourObject.Get());
    if (_behaviour != nullptr)
        _requests = Engine::Subscription(_behaviour->StateChangeRequested(), [this](bool withEffects) { OnStateChangeRequested(withEffects); });
    _inited = true;
}

// Replaces the whole data object, so applied items and a running timer from an earlier setup are
// gone afterwards.
void StateChangeableObject::SetupWithSettings(const StateChangeableObjectSettings& settings) {
    _data = std::make_unique<StatefullObjectData>(GuidText(), settings);
}

// Out-of-range indexes are clamped: with 4 states, 4 becomes 3 and -1 becomes 0. Without states
// the index is 0 and just the refresh and the event remain.
void StateChangeableObject::SetState(int stateIndex, bool withEffects) {
    Engine::Bounds before;
    // The old bounds have to be taken before the swap, because states that are inactive are left
    // out of the measurement.
    const bool hadBefore = TryGetCurrentNavmeshBounds(before);
    const int previous = _stateIndex;
    _stateIndex = StatesAmount() == 0 ? 0 : std::clamp(stateIndex, 0, StatesAmount() - 1);
    UpgradableObjectLevel* oldState = previous >= 0 && previous < StatesAmount() ? _states[static_cast<size_t>(previous)].Get() : nullptr;
    UpgradableObjectLevel* newState = StatesAmount() > 0 ? _states[static_cast<size_t>(_stateIndex)].Get() : nullptr;
    // Runs even when the index stays the same, and while the old state's object has not yet been
    // deactivated by this call.
    if (oldState != nullptr) oldState->LevelExpired();
    // Setting the current state again leaves the active flags alone, so a fresh object set to 0
    // keeps the flags it was authored with.
    if (oldState != newState) {
        if (oldState != nullptr) oldState->GetGameObject()->SetActive(false);
        if (newState != nullptr) newState->GetGameObject()->SetActive(true);
    }
    Engine::Bounds after;
    const bool hasAfter = TryGetCurrentNavmeshBounds(after);
    // The navmesh must be refreshed both where the old state stood and where the new one stands,
    // so the cache receives the union of the two.
    if (hadBefore && hasAfter) {
        before.Encapsulate(after);
        MergeIntoCache(before);
    } else if (hadBefore) {
        MergeIntoCache(before);
    } else if (hasAfter) {
        MergeIntoCache(after);
    }
    if (newState != nullptr) {
        newState->InvokeLevelChangeComponents();
        if (withEffects) newState->PlayUpgradeEffects();
        newState->EventOnLevelChanged.Raise();
    }
    // IsInteractable depends on the index, so the indicators are refreshed after the step and
    // before listeners hear of it.
    RefreshInteractableStates();
    StateChanged.Raise(*this);
}

// With 3 states, the request made in state 1 moves to state 2 and finishes the object. After
// Dispose, requests are ignored until the next Init.
void StateChangeableObject::OnStateChangeRequested(bool withEffects) {
    if (!_inited) return;
    SetState(_stateIndex + 1, withEffects);
    if (_stateIndex == StatesAmount() - 1) OnAllStatesFinished();
}

// Works without Init, unlike a behaviour request, and plays the effects regardless.
void StateChangeableObject::ForceNextState() {
    SetState(_stateIndex + 1, true);
    if (_stateIndex == StatesAmount() - 1) OnAllStatesFinished();
}

// Jumps straight to the last state. The states between are not shown, and the finish steps run
// even if the object was already there.
void StateChangeableObject::ForceMaxUpgrade() {
    SetState(StatesAmount() - 1, true);
    OnAllStatesFinished();
}

// Works without models or analytics: the claim report is then left out, while the event and the
// navmesh update still happen.
void StateChangeableObject::OnAllStatesFinished() {
    if (auto* analytics = ModelsHolderExtensions::Find<IUpgradeAnalytics>(_models)) {
        UpgradeClaimEvent event;
        const auto* expeditions = ModelsHolderExtensions::Find<Gameplay::Expeditions::IExpeditionActivity>(_models);
        // An active expedition takes precedence over the current scene as the zone name.
        if (expeditions != nullptr && expeditions->IsExpeditionActive()) {
            event.ZoneName = "Expedition";
        } else if (auto* scenes = ModelsHolderExtensions::Find<ScenesModel>(_models)) {
            event.ZoneName = std::string(SceneName(scenes->CurrentScene()));
        }
        event.Item = UpgradableObjectIdName(_upgradableId);
        analytics->AddUpgradeClaim(event);
    }
    // The behaviour can no longer move the object.
    _requests.Reset();
    // Listeners run before the navmesh update, so object changes they make can still enter the
    // bounds measured there.
    AllStatesFinishedEvent.Raise(*this);
    UpdateNavmesh();
}

// Without SetupWithSettings there is no timer to start and the call does nothing.
void StateChangeableObject::UpgradeRequestedOnProgressState() {
    if (_data == nullptr) return;
    const float duration = _data->Settings().TimerDuration();
    // Fractions are cut: 90.7 gives 90 seconds. Zero, negative, NaN or huge durations give 0,
    // which makes the upgrade due at once; the upper bound keeps the cast within the range of
    // int64.
    const std::int64_t seconds = duration > 0.0f && duration < 9.0e18f ? static_cast<std::int64_t>(std::trunc(duration)) : 0;
    const std::int64_t now = Engine::Clock::UtcNowSeconds();
    // The comparison subtracts rather than adds, so it cannot itself overflow for a positive
    // clock; a sum that would not fit is capped at the largest value.
    _data->SetUpgradeDoneTime(seconds > std::numeric_limits<std::int64_t>::max() - now ? std::numeric_limits<std::int64_t>::max()
                                                                                     : now + seconds);
}

// IsInteractable is false in the last state whatever the flag says, so a finished object cannot be
// started.
bool StateChangeableObject::TryStartInteract() {
    return IsInteractable() && _behaviour != nullptr && _behaviour->TryStartInteract();
}

void StateChangeableObject::EndInteract() {
    if (IsInteractable() && _behaviour != nullptr) _behaviour->EndInteraction();
}

void StateChangeableObject::SetInteractability(bool interactable) {
    SimpleInteractable::SetInteractability(interactable);
    RefreshInteractableStates();
}

// Exactly one of the two indicator objects is active when both are set; either may be absent.
void StateChangeableObject::RefreshInteractableStates() {
    if (Engine::GameObject* shown = _interactableState.Get()) shown->SetActive(IsInteractable());
    if (Engine::GameObject* hidden = _notInteractableState.Get()) hidden->SetActive(!IsInteractable());
}

// Measures what currently stands there. On false, the caller's bounds must not be used.
bool StateChangeableObject::TryGetCurrentNavmeshBounds(Engine::Bounds& bounds) const {
    // An assigned collider decides alone: if it yields no bounds, the states are not tried
    // instead.
    if (_colliderForBounds) return Brask::ComponentExtensions::TryGetColliderBounds(_colliderForBounds.Get(), bounds);
    bool found = false;
    std::vector<Engine::Collider*> colliders;
    for (const auto& state : _states) {
        UpgradableObjectLevel* level = state.Get();
        // The check covers the hierarchy, so a state under an inactive parent counts as hidden as
        // well.
        if (level == nullptr || !level->GetGameObject()->IsActiveInHierarchy()) continue;
        colliders.clear();
        level->GetGameObject()->GetComponentsInChildren(colliders, false);
        for (Engine::Collider* collider : colliders) {
            Engine::Bounds box;
            // Triggers are left out, as they do not block movement.
            if (collider->IsTrigger() || !Brask::ComponentExtensions::TryGetColliderBounds(collider, box)) continue;
            // The first box is assigned, since encapsulating it would mix in whatever the caller's
            // bounds held before.
            if (found) bounds.Encapsulate(box);
            else bounds = box;
            found = true;
        }
    }
    return found;
}

// The cache grows until ResetNavmeshBoundsCache: a box from 0 to 2 merged with one from 1 to 5 on
// an axis covers 0 to 5.
void StateChangeableObject::MergeIntoCache(const Engine::Bounds& bounds) {
    if (_hasCachedNavmeshBounds) _cachedNavmeshBounds.Encapsulate(bounds);
    else _cachedNavmeshBounds = bounds;
    _hasCachedNavmeshBounds = true;
}

void StateChangeableObject::CacheNavmeshBounds() {
    Engine::Bounds bounds;
    if (TryGetCurrentNavmeshBounds(bounds)) MergeIntoCache(bounds);
}

// Also rearms the missing-bounds error, which is otherwise logged once per object.
void StateChangeableObject::ResetNavmeshBoundsCache() {
    _cachedNavmeshBounds = Engine::Bounds();
    _hasCachedNavmeshBounds = false;
    _missingNavmeshBoundsLogged = false;
}

void StateChangeableObject::UpdateNavmesh() {
    if (_affectsNavmesh) {
        // Adds the present bounds to those gathered earlier; if nothing can be measured now, the
        // earlier ones are still published.
        CacheNavmeshBounds();
        if (_hasCachedNavmeshBounds) {
            // The parent stands for the whole construction; the object itself is the owner when
            // there is none.
            Engine::Object* owner = _parentObject ? static_cast<Engine::Object*>(_parentObject.Get()) : GetGameObject();
            _onUpdateNavmesh.Raise(_cachedNavmeshBounds, owner);
        } else if (!_missingNavmeshBoundsLogged) {
            _missingNavmeshBoundsLogged = true;
            const Engine::GameObject* parent = _parentObject.Get();
            Brask::BraskLogger::LogError(std::string(MissingBoundsMessage) +
                               Brask::TextFormat::Format("Object={0}, State={1}, MaxState={2}, ", GetGameObject()->GetName(),
                                                         std::to_string(_stateIndex), BoolText(MaxState())) +
                               "ParentActive=" + BoolText(parent != nullptr && parent->IsActiveInHierarchy()) + ", " +
                               "Collider=" + (_colliderForBounds ? _colliderForBounds->GetGameObject()->GetName() : std::string("null")));
        }
    }
    // Both events are raised even when the navmesh is unaffected or no bounds were found, so
    // waiting listeners are released either way.
    AfterNavmeshUpdate.Raise();
    AfterUpdate.Raise(*this);
}

ChangeableObjectSaveData StateChangeableObject::GetSavableData() const {
    ChangeableObjectSaveData record;
    record.Id = GuidText();
    record.CurrentStateIndex = _stateIndex;
    // Without a data object the record keeps its default items and done time.
    if (_data != nullptr) {
        for (const auto& entry : _data->AppliedItems()) record.AppliedItems.emplace_back(entry.first, entry.second);
        record.UpgradeDoneTime = _data->UpgradeDoneTime();
    }
    record.UpgradeProcessDone = _behaviour != nullptr && _behaviour->IsUpgraded();
    return record;
}

void StateChangeableObject::SetupWithData(const ChangeableObjectSaveData& saved) {
    ChangeableObjectSaveData record = saved;
    // A four-state object saved mid-claim comes back one step earlier and is claimed again.
    if (record.CurrentStateIndex == 2 && StatesAmount() == 4) record.CurrentStateIndex = 1;
    SetState(record.CurrentStateIndex, false);
    if (_data != nullptr) {
        // The saved amounts are set, not added: restoring twice does not double them.
        _data->ClearAppliedItems();
        for (const ItemTypeAmountPair& pair : record.AppliedItems) _data->SetAppliedItems(pair.Id(), pair.Amount());
        _data->SetUpgradeDoneTime(record.UpgradeDoneTime);
    }
    // The flag is restored before the window or the finished callback below, so the behaviour can
    // rely on it there.
    if (_behaviour != nullptr) _behaviour->SetIsUpgraded(record.UpgradeProcessDone);
    if (_stateIndex == 1) {
        if (_behaviour != nullptr) _behaviour->ForceInteractWindow();
    } else if (_stateIndex == StatesAmount() - 1) {
        // A loaded finished object is announced through the behaviour and not through
        // OnAllStatesFinished, so loading does not report the claim again.
        if (_behaviour != nullptr) _behaviour->OnLoadedWithAllStateFinished();
        UpdateNavmesh();
    }
}

// A bad index is logged and ignored; an empty slot is skipped silently. The state need not be the
// one shown.
void StateChangeableObject::RotateStateObject(int index, const glm::quat& rotation) {
    if (index < 0 || index >= StatesAmount()) {
        Brask::BraskLogger::LogError("RotateStateObject: Index " + std::to_string(index) + " is out of range for states count " +
                           std::to_string(StatesAmount()));
        return;
    }
    if (UpgradableObjectLevel* state = _states[static_cast<size_t>(index)].Get()) state->GetGameObject()->GetTransform().SetRotation(rotation);
}

// The subscription goes first, so the behaviour cannot request a step while being disposed. Its
// pointer is then dropped, which makes a second call harmless. Data and state index stay.
void StateChangeableObject::Dispose() {
    _requests.Reset();
    if (_behaviour != nullptr) _behaviour->Dispose();
    _behaviour = nullptr;
    _inited = false;
}

void SceneStateChangableObject::ReadFields(Engine::FieldReader& fields) {
    StateChangeableObject::ReadFields(fields);
    fields.Reference("_locker", _locker);
}

ITaskObjectLocker* SceneStateChangableObject::Locker() const {
    return _locker ? _locker->GetComponent<ITaskObjectLocker>() : nullptr;
}

void SceneStateChangableObject::Awake() {
    StateChangeableObject::Awake();
    // The text is copied so that OnDestroy removes the same key that was registered here, even if
    // SetGuid runs in between.
    _idText = GuidText();
    SceneObjectsRegistry::IncludeGuidOwner<ISceneStateChangableObject>(_idText, this);
    // Asks the registry who holds the GUID. If it is another object, `_registered` stays false and
    // OnDestroy leaves that entry alone.
    _registered = SceneObjectsRegistry::GetGuidOwner<ISceneStateChangableObject>(_idText, true) == this;
    // Passes the base event on under the interface type that scene code subscribes to.
    _finished = Engine::Subscription(AllStatesFinishedEvent, [this](StateChangeableObject&) { _allStatesFinished.Raise(*this); });
}

void SceneStateChangableObject::OnDestroy() {
    if (_registered) SceneObjectsRegistry::ExcludeGuidOwner<ISceneStateChangableObject>(_idText);
    _registered = false;
    StateChangeableObject::OnDestroy();
}

void SceneStateChangableObject::OnInit(const StateChangeableObjectSettings& settings, IModelsHolder& models) {
    Init(models);
    SetupWithSettings(settings);
}

// An unfinished object under an active parent needs no update after the graph loads; a finished
// one, or one whose parent is absent or inactive, does.
bool SceneStateChangableObject::RequiresNavmeshUpdateAfterGraphLoad() const {
    const Engine::GameObject* parent = ParentObject();
    return AffectsNavmesh() && (parent == nullptr || !parent->IsActiveInHierarchy() || MaxState());
}

void SceneStateChangableObject::HandleStateChangableObject(bool enable) {
    if (Engine::GameObject* parent = ParentObject()) parent->SetActive(enable);
}

void StateChangableObjectEntity::ReadFields(Engine::FieldReader& fields) {
    StateChangeableObject::ReadFields(fields);
    _spawnableType = SerializableType::GetTypeFromStr(fields.String("_spawnableType"));
}

// Moving the parent moves the whole construction, so the spawner is given that node when there is
// one.
Engine::Transform& StateChangableObjectEntity::transform() {
    Engine::GameObject* parent = ParentObject();
    return parent != nullptr ? parent->GetTransform() : *GetTransform();
}

std::type_index StateChangableObjectEntity::SpawnableType() const {
    return _spawnableType.value_or(std::type_index(typeid(EntitiesSpawnSystem::SimpleObjectType)));
}

void StateChangableObjectEntity::OnEntitySpawned() {
    _isReadyToRelease = false;
    // Drops a registration left from an earlier spawn before `_registeredGuid` is overwritten and
    // its key lost.
    Unregister();
    SetGuid(Brask::Guid::NewGuid().ToString());
    _registeredGuid = GuidText();
    SceneObjectsRegistry::IncludeGuidOwner<StateChangeableObject>(_registeredGuid, this);
    SetInteractability(true);
    // A reused object may stand elsewhere now; without the reset, the old place would stay part of
    // the merged bounds.
    ResetNavmeshBoundsCache();
    CacheNavmeshBounds();
}

void StateChangableObjectEntity::OnEntityReleased() {
    _isReadyToRelease = true;
    // The reset comes before Dispose and Unregister, so StateChanged listeners can still reach the
    // behaviour and find the object by its GUID.
    SetState(0, false);
    Dispose();
    Unregister();
}

void StateChangableObjectEntity::Unregister() {
    if (_registeredGuid.empty()) return;
    // The entry is removed only if it still points here, so another owner of the same GUID keeps
    // its registration.
    if (SceneObjectsRegistry::GetGuidOwner<StateChangeableObject>(_registeredGuid, true) == this)
        SceneObjectsRegistry::ExcludeGuidOwner<StateChangeableObject>(_registeredGuid);
    _registeredGuid.clear();
}

void StateChangableObjectEntity::OnDestroy() {
    // Covers an object destroyed without a release; after a release the stored GUID is empty and
    // this does nothing.
    Unregister();
    StateChangeableObject::OnDestroy();
}

}  // namespace Tundralis
