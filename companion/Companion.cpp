/*
 * Runs the companion dog: it builds a state machine from a list of state classes, lets behaviour
 * tree events switch its states, and turns requests into writes to the data containers the machine
 * holds. Init must come before the requests, since those that need the machine do nothing without
 * one; Update ticks it once the dog is ready. Teleports and petting end in a later frame or
 * callback, so they keep weak references and test them before going on.
 */
#include "companion/Companion.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include <glm/geometric.hpp>

#include "combat/enemies/BehaviorExtensions.h"
#include "companion/CompanionAnimation.h"
#include "companion/CompanionInteraction.h"
#include "companion/CompanionPathfindingBehaviour.h"
#include "companion/CompanionViewHandler.h"
#include "companion/config/CompanionConfig.h"
#include "companion/friendship/CompanionFriendshipWindowTrigger.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootState.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheState.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "expeditions/driving/DriveVehicle.h"
#include "framework/ComponentExtensions.h"
#include "framework/TypeExtensions.h"
#include "framework/animation/CustomAnimationPlayer.h"
#include "platform/animation/AnimationClip.h"
#include "platform/async/NextFrame.h"
#include "platform/async/OperationCanceled.h"
#include "platform/bt/BehaviourTreeOwner.h"
#include "platform/core/ContentError.h"
#include "platform/core/FieldReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "player/character/Character.h"
#include "player/character/CharacterAnimation.h"
#include "player/destructibles/DestructibleVfx.h"
#include "spine/registry/SceneObjectsRegistry.h"
#include "upgrades/StateChangeableObject.h"
#include "world/effects/VisualEffectsModel.h"
#include "ui_framework/world/UIOwner.h"
#include "world/snow/MeshDestroyer.h"

namespace Tundralis::Gameplay::Companion {

namespace {

constexpr const char* StateNamePrefix = "Tundralis.Gameplay.Companion.";

// Replaces the first "{0}" only; a text without one comes back unchanged.
std::string Format(std::string text, const std::string& value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The tuning the asset class starts with, for a dog not initialised yet.
const CompanionConfig& BuiltInConfig() {
    // Built on first use and kept for the whole run, so the reference handed out by Config stays
    // valid.
    static const CompanionConfig config;
    return config;
}

}  // namespace

Companion::Companion() = default;
Companion::~Companion() = default;

void Companion::ReadFields(Engine::FieldReader& fields) {
    FriendshipableObject::ReadFields(fields);
    // Cleared first so that a second read replaces the list and does not add to it.
    _stateDataTypes.clear();
    for (const std::string& name : fields.Strings("_stateDataTypes"))
        if (auto type = SerializableType::FromString(name)) _stateDataTypes.push_back(std::move(*type));
    // Names that could not be parsed were left out above; this catches those that were parsed but
    // name no existing class.
    RefuseUnknownStates(fields);
    fields.Reference("_behaviorTree", _behaviorTree);
    fields.Reference("_pathfindingBehaviour", _pathfindingBehaviour);
    fields.Reference("_companionAnimation", _companionAnimation);
    fields.Reference("_companionViewHandler", _companionViewHandler);
    fields.Reference("_companionInteraction", _companionInteraction);
    fields.Reference("_rigidbody", _rigidbody);
    // Sized first: the references below fill these very elements after the read.
    _engagementTriggersData.assign(fields.ArraySize("_engagementTriggersData"), EngagementTriggerData{});
    for (size_t i = 0; i < _engagementTriggersData.size(); ++i) {
        const Engine::FieldReader entry = fields.Element("_engagementTriggersData", i);
        if (auto type = SerializableType::FromString(entry.String("_stateTypeForTrigger")))
            _engagementTriggersData[i]._stateTypeForTrigger = std::move(*type);
        entry.Reference("Trigger", _engagementTriggersData[i].Trigger);
    }
    const int skinable = fields.Int("_skinableId", static_cast<int>(_skinableId));
    // Zero in the content selects the dog skin and every other number gives None; the number is
    // not used as the enum's own value.
    _skinableId = skinable == 0 ? SkinableObjectId::DogCompanionSkin : SkinableObjectId::None;
    fields.Reference("_uiOwner", _uiOwner);
    fields.Reference("_snowDestroyer", _snowDestroyer);
}

void Companion::RefuseUnknownStates(const Engine::FieldReader& fields) {
    for (const SerializableType& stateType : _stateDataTypes)
        if (!stateType.Type()) fields.Fail("_stateDataTypes", "the dog has no state class " + stateType.ToString());
    // A file name kept here marks the dog as read from content. BuildStateMachine tests it to
    // choose between refusing the whole machine and leaving out one bad entry.
    _contentFile = fields.File();
    _contentObjectPath = fields.ObjectPath();
}

// Returns the message for the first container class that is not held, or an empty text when all of
// them are present.
std::string Companion::MissingRequestContainer(
    const std::vector<std::unique_ptr<SimpleStateMachine::DataContainer<Companion>>>& containers) const {
    // The requests write into these containers through the machine's lookup, which has no answer for a
    // container the machine was not given.
    static const std::type_index requested[] = {
        typeid(AttackStateDataContainer),          typeid(GoToRestPointStateDataContiner),
        typeid(IsInBedStateDataContainer),         typeid(ScavengeForLootCacheStateDataContainer),
        typeid(IsWaitingForPetStateDataContainer), typeid(DiggingLootStateDataContainer),
        typeid(WaitingIdleStateDataContainer),     typeid(SittingInTheSnowMobileStateDataContainer),
        typeid(ForceUnstuckStateDataContainer)};
    for (const std::type_index& needed : requested) {
        const bool held = std::any_of(containers.begin(), containers.end(), [&needed](const auto& container) {
            if (container == nullptr) return false;
            // typeid on the reference gives the container's real class. It has to be the needed
            // class exactly, so a container of a subclass does not count.
            const SimpleStateMachine::DataContainer<Companion>& data = *container;
            return std::type_index(typeid(data)) == needed;
        });
        if (!held)
            return "no listed state holds the container class " + Brask::TypeExtensions::GetName(needed) +
                   " that the dog's requests write";
    }
    return {};
}

// Reports the error in the log and, when a runtime is current, through its ContentFailed event. It
// stops nothing itself: BuildStateMachine returns after calling it, before a machine is made.
void Companion::RefuseContent(const std::string& message) {
    const Engine::ContentError error(_contentFile, _contentObjectPath, "_stateDataTypes", message);
    Engine::Log::Error(std::string("[Companion] ") + error.what(), this);
    if (Engine::Runtime* runtime = Engine::Runtime::TryCurrent()) runtime->ContentFailed.Raise(error);
}

// Fills the dog from code instead of content. The content file name is not touched, so on a dog
// that was never read it stays empty and BuildStateMachine skips a state it cannot make.
void Companion::SetParts(Parts parts) {
    _stateDataTypes = std::move(parts.stateDataTypes);
    _behaviorTree = parts.behaviorTree;
    _pathfindingBehaviour = parts.pathfinding;
    _companionAnimation = parts.animation;
    _companionViewHandler = parts.viewHandler;
    _companionInteraction = parts.interaction;
    _rigidbody = parts.rigidbody;
    _engagementTriggersData = std::move(parts.engagementTriggers);
    _snowDestroyer = parts.snowDestroyer;
    // Awake does the same for the triggers it finds, but it may have run before these were handed
    // over.
    for (const EngagementTriggerData& entry : _engagementTriggersData)
        if (CompanionFriendshipWindowTrigger* trigger = entry.Trigger.Get()) trigger->Init(_friendshipableObjectId);
}

void Companion::Awake() {
    FriendshipableObject::Awake();
    // The tree starts paused, because the handlers for its events are only added in Init. It runs
    // again after SetActiveBehaviourTree(true).
    if (_behaviorTree) SetActiveBehaviourTree(false);
    SceneObjectsRegistry::IncludeIdLessObject<ISkinable>(this);
    for (const EngagementTriggerData& entry : _engagementTriggersData)
        if (CompanionFriendshipWindowTrigger* trigger = entry.Trigger.Get()) trigger->Init(_friendshipableObjectId);
}

void Companion::OnDestroy() {
    // The tree handlers and both subscriptions capture a plain pointer to the dog, so they have to
    // go before the dog does.
    UnregisterTreeEvents();
    _lyingSubscription.Reset();
    _offscreenSubscription.Reset();
    SceneObjectsRegistry::ExcludeIdLessObject<ISkinable>(this);
    FriendshipableObject::OnDestroy();
    // Ends a teleport that is still waiting for its frame; its task then leaves without showing
    // the renderer again.
    CancelTeleport();
}

void Companion::Update() {
    if (_isReady && _stateMachine) _stateMachine->Tick();
}

const CompanionConfig& Companion::Config() const { return _config != nullptr ? *_config : BuiltInConfig(); }

// ---- set-up ----

void Companion::Init(Gameplay::Character* character, const CompanionConfig* companionConfig) {
    // Both are stored before the machine is built, because every state and container is created
    // with this dog and may ask it for them.
    _character = character;
    _config = companionConfig;
    ResolveStateClasses();
    SetTreeVariables();
    BuildStateMachine();
    RegisterTreeEvents();
}

void Companion::ResolveStateClasses() {
    // Emptied so that a repeated Init does not list the states twice. A name that resolves to no
    // class is left out, and SetIdleWaiting then refuses unforced requests in that state.
    _statesToModifyIdleState.clear();
    for (const char* name : {"FollowingCharacterState", "WaitingIdleState"})
        if (auto type = SerializableType::GetTypeFromStr(std::string(StateNamePrefix) + name))
            _statesToModifyIdleState.push_back(*type);
    _inBedStateType = SerializableType::GetTypeFromStr(std::string(StateNamePrefix) + "IsInBedState");
    _waitingIdleStateType = SerializableType::GetTypeFromStr(std::string(StateNamePrefix) + "WaitingIdleState");
}

void Companion::SetTreeVariables() {
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    if (tree == nullptr) return;
    Enemies::BehaviorExtensions::TrySetVariableValue<SharedCompanion>(tree, "c_Self", this);
    Enemies::BehaviorExtensions::TrySetVariableValue(tree, "c_SelfGO", static_cast<Engine::Object*>(GetGameObject()));
}

// Makes one state and one data container for each listed class; the state itself names the
// container class it works with. The machine is created only at the end, so a refusal on the way
// leaves none behind on a first Init.
void Companion::BuildStateMachine() {
    std::vector<std::unique_ptr<SimpleStateMachine::IState>> states;
    std::vector<std::unique_ptr<SimpleStateMachine::DataContainer<Companion>>> containers;
    states.reserve(_stateDataTypes.size());
    containers.reserve(_stateDataTypes.size());
    for (const SerializableType& stateType : _stateDataTypes) {
        // An entry the data cannot make is left out with its error; the rest of the dog still works.
        try {
            auto state = Brask::ComponentExtensions::CreateInstance<SimpleStateMachine::IState>(stateType, this);
            const std::type_index dataType = state->DataTypeForState();
            auto container =
                Brask::ComponentExtensions::CreateInstance<SimpleStateMachine::DataContainer<Companion>>(dataType, this);
            // Both lists grow only after state and container exist, so a failure in either leaves
            // the lists equally long and in the same order. The space reserved above lets the two
            // moves go through without allocating.
            states.push_back(std::move(state));
            containers.push_back(std::move(container));
        } catch (const std::exception& error) {
            // A dog read from content that cannot make a state is content the game cannot run.
            if (!_contentFile.empty()) {
                RefuseContent("the state " + stateType.ToString() + " cannot be made: " + error.what());
                return;
            }
            Engine::Log::Error("[Companion] state " + stateType.ToString() + " cannot be made: " + error.what(), this);
        }
    }
    if (!_contentFile.empty()) {
        const std::string missing = MissingRequestContainer(containers);
        if (!missing.empty()) {
            // No machine: every request then does nothing instead of asking for a container it lacks.
            RefuseContent(missing);
            return;
        }
    }
    _stateMachine = std::make_unique<Machine>(std::move(states), std::move(containers));
}

void Companion::RegisterTreeEvents() {
    // Removes the handlers of an earlier Init first; otherwise one tree event would change the
    // state twice.
    UnregisterTreeEvents();
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get()) {
        for (const SerializableType& stateType : _stateDataTypes) {
            const std::optional<std::type_index> type = stateType.Type();
            if (!type) continue;
            const std::type_index target = *type;
            // The event is named after the short class name, so the tree event "IsInBedState"
            // switches to the class IsInBedState. The machine is looked up when the event arrives,
            // so a machine built later is used as well.
            _treeHandlers.push_back(tree->Tree().On(Brask::TypeExtensions::GetName(target), [this, target] {
                if (_stateMachine) _stateMachine->ChangeState(target);
            }));
        }
    }
    if (CompanionAnimation* animation = _companionAnimation.Get()) {
        _lyingSubscription = Engine::Subscription(animation->OnLyingState, [this](bool isLying) { OnLying(isLying); });
        _offscreenSubscription = Engine::Subscription(animation->RendererUpdateOffscreenChanged, [this](bool value) {
            if (CompanionViewHandler* view = _companionViewHandler.Get()) view->OnRendererUpdateOffscreenChanged(value);
        });
    }
}

void Companion::OnLying(bool isLying) {
    if (!isLying) {
        // Getting up switches the trigger off whether or not the bed was done.
        DisableEngagementTrigger();
        return;
    }
    // Petting in bed waits for the built bed.
    if (_stateMachine && _stateMachine->GetData<IsInBedStateDataContainer>().IsBedDoneForEngage) EnableEngagementTrigger();
}

void Companion::UnregisterTreeEvents() {
    if (Engine::BehaviourTreeOwner* tree = _behaviorTree.Get())
        for (Engine::BtHandlerId id : _treeHandlers) tree->Tree().Off(id);
    // If the tree is already gone there is nothing to remove the handlers from, and the ids are
    // simply forgotten.
    _treeHandlers.clear();
}

// Switching on enables the owner first and then the tree. Switching off goes the other way round,
// so the tree is paused while its owner is still enabled.
void Companion::SetActiveBehaviourTree(bool active) {
    Engine::BehaviourTreeOwner* tree = _behaviorTree.Get();
    if (tree == nullptr) return;
    if (active) {
        tree->SetEnabled(true);
        tree->Tree().Enable();
        return;
    }
    tree->Tree().Disable(Engine::BtDisableMode::Pause);
    tree->SetEnabled(false);
}

void Companion::SetActive(bool active) {
    if (Engine::GameObject* object = GetGameObject()) object->SetActive(active);
}

// ---- request operations ----

void Companion::SetCombatTarget(Enemies::ICombatTarget* target) {
    if (_stateMachine) _stateMachine->GetData<AttackStateDataContainer>().Target = target;
}

Enemies::ICombatTarget* Companion::GetCombatTarget() const {
    // Null stands for both "no target" and "no machine yet".
    return _stateMachine ? _stateMachine->GetData<AttackStateDataContainer>().Target : nullptr;
}

void Companion::SetRestPoint(Engine::Transform* restPoint) {
    if (_stateMachine) _stateMachine->GetData<GoToRestPointStateDataContiner>().RestPoint = restPoint;
}

void Companion::ResetRestPoint() {
    if (_stateMachine) _stateMachine->GetData<GoToRestPointStateDataContiner>().RestPoint.Reset();
    // A dog without a rest point cannot stay marked as in bed. SetRestPoint does not set the mark,
    // so callers use SetIsInBed for that.
    SetIsInBed(false);
}

void Companion::SetIsInBed(bool inBed) {
    if (_stateMachine) _stateMachine->GetData<IsInBedStateDataContainer>().IsInBed = inBed;
}

void Companion::GoToScavenge(StateChangableObjectEntity* lootCache) {
    if (!_stateMachine) return;
    // The flag lives in the container and the target in the state. If the machine has no such
    // state, only the flag changes.
    _stateMachine->GetData<ScavengeForLootCacheStateDataContainer>().IsScavenging = true;
    if (auto* state = _stateMachine->TryGetState<ScavengeForLootCacheState>()) state->SetTargetLootCache(lootCache);
}

void Companion::CancelGoToScavenge() {
    if (!_stateMachine) return;
    _stateMachine->GetData<ScavengeForLootCacheStateDataContainer>().IsScavenging = false;
    if (auto* state = _stateMachine->TryGetState<ScavengeForLootCacheState>()) state->SetTargetLootCache(nullptr);
}

void Companion::SetWaitingForPet(bool waiting, StateChangableObjectEntity* targetLootCache) {
    if (!_stateMachine) return;
    auto& data = _stateMachine->GetData<IsWaitingForPetStateDataContainer>();
    data.TargetLootCache = targetLootCache;
    data.RequestWaitForPetStateCondition = waiting;
}

void Companion::StartDigging(StateChangableObjectEntity* targetLootCache) {
    // Stops here without a machine or when the cache is already dug up. Passing this line also
    // guarantees the machine that is used below without another test.
    if (!TrySetDigging(true, targetLootCache)) return;
    if (CompanionAnimation* animation = _companionAnimation.Get()) animation->SetDigging(true);
    VisualEffectsModel* effects = _stateMachine->GetData<DiggingLootStateDataContainer>().VisualsEffectsModel;
    if (effects == nullptr) return;
    // The owner id and the effect type together identify the effect; StopDiggingEffect builds the
    // same pair to find it again.
    VisualEffectInfo info(DestructibleVfx::OwnerIdOf(*GetGameObject()), VisualEffectType::CompanionDog_Digging,
                          GetTransform()->GetPosition(), GetTransform(), false);
    // The effect gets the configured digging time as its lifetime; CancelDigging can stop it
    // sooner.
    info.LifeTime = Config().DiggingTimeInSec();
    effects->Play(info);
}

bool Companion::TrySetDigging(bool digging, StateChangableObjectEntity* targetLootCache) {
    if (!_stateMachine) return false;
    // A cache at its last-but-one state is dug up and waits for its claim.
    if (targetLootCache != nullptr && targetLootCache->CurrentStateIndex() == targetLootCache->StatesAmount() - 2) {
        // With four states the indexes run from 0 to 3 and the test is for 4 - 2 = 2: at index 2
        // only the step to 3, the claim, is left. The dog is sent to wait for petting and no
        // digging starts.
        SetWaitingForPet(true, targetLootCache);
        Engine::Log::Warning(FullyDugWarning, this);
        return false;
    }
    // The target is cleared whenever digging stops, even if a cache was passed in.
    if (auto* state = _stateMachine->TryGetState<DiggingLootState>()) state->SetTargetLootCache(digging ? targetLootCache : nullptr);
    _stateMachine->GetData<DiggingLootStateDataContainer>().IsDigging = digging;
    return true;
}

void Companion::CancelDigging() {
    if (CompanionAnimation* animation = _companionAnimation.Get()) animation->SetDigging(false);
    // Passing no cache skips the test for a dug-up one, so with a machine the digging flag is
    // always cleared.
    TrySetDigging(false, nullptr);
    // Movement is released here whether or not a machine exists, so a cancelled dig does not leave
    // the dog blocked.
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->SetAiBlocked(false, false);
    if (_stateMachine)
        if (auto* state = _stateMachine->TryGetState<DiggingLootState>()) state->DisposeDiggingToken();
    StopDiggingEffect();
}

void Companion::StopDiggingEffect() {
    if (!_stateMachine) return;
    VisualEffectsModel* effects = _stateMachine->GetData<DiggingLootStateDataContainer>().VisualsEffectsModel;
    if (effects != nullptr)
        effects->Stop(VisualEffectToStopInfo{VisualEffectType::CompanionDog_Digging,
                                             DestructibleVfx::OwnerIdOf(*GetGameObject())});
}

bool Companion::IsCurrentState(const std::optional<std::type_index>& type) const {
    if (!type || !_stateMachine) return false;
    const std::optional<std::type_index> current = _stateMachine->GetCurrentStateType();
    // A subclass of the asked class counts as well, unlike in SetIdleWaiting and
    // GetStateBasedTrigger, which want the exact class.
    return current && (*current == *type || Brask::TypeExtensions::InheritsOrImplements(*current, *type));
}

std::string Companion::CurrentStateName() const {
    const std::optional<std::type_index> current = _stateMachine ? _stateMachine->GetCurrentStateType() : std::nullopt;
    return current ? Brask::TypeExtensions::GetName(*current) : std::string();
}

void Companion::SetIdleWaiting(bool isIdleWaiting, bool force) {
    if (!_stateMachine) return;
    // Without force the request passes only while the dog follows the character or already waits
    // idle. In bed, for example, it is logged and the flag keeps its old value.
    if (!force) {
        const std::optional<std::type_index> current = _stateMachine->GetCurrentStateType();
        bool accepted = false;
        for (const std::type_index& type : _statesToModifyIdleState) accepted = accepted || (current && *current == type);
        if (!accepted) {
            Engine::Log::Info(IdleRefusedInfo + CurrentStateName(), this);
            return;
        }
    }
    _stateMachine->GetData<WaitingIdleStateDataContainer>().IsWaitingIdle = isIdleWaiting;
}

bool Companion::IsWaitingIdle() const {
    // Answers from the current state and not from the flag, so after SetIdleWaiting(true) it stays
    // false until the machine has really changed state.
    return IsCurrentState(_waitingIdleStateType);
}

void Companion::GetOnVehicle(DriveVehicle* vehicle) {
    if (_stateMachine) {
        auto& data = _stateMachine->GetData<SittingInTheSnowMobileStateDataContainer>();
        data.Vehicle = vehicle;
        data.IsInSnowMobile = true;
    }
    // The snow destroyer is off for the length of the ride; GetOffVehicle switches it on again.
    // Both happen even without a machine.
    if (MeshDestroyer* destroyer = _snowDestroyer.Get()) destroyer->GetGameObject()->SetActive(false);
}

void Companion::GetOnVehicle(Engine::Component& vehicle) { GetOnVehicle(dynamic_cast<DriveVehicle*>(&vehicle)); }

void Companion::GetOffVehicle() {
    if (_stateMachine) {
        auto& data = _stateMachine->GetData<SittingInTheSnowMobileStateDataContainer>();
        data.Vehicle.Reset();
        data.IsInSnowMobile = false;
    }
    if (MeshDestroyer* destroyer = _snowDestroyer.Get()) destroyer->GetGameObject()->SetActive(true);
}

bool Companion::IsFinishedGetOnVehicle() const {
    return _stateMachine && _stateMachine->GetData<SittingInTheSnowMobileStateDataContainer>().IsFinishedGetOnVehicle;
}

void Companion::SetForceTeleportToVehicle(bool teleport) {
    if (_stateMachine) _stateMachine->GetData<SittingInTheSnowMobileStateDataContainer>().ForceTeleportToVehicle = teleport;
}

void Companion::UpdateDrivingSideLean(float amount) {
    if (CompanionAnimation* animation = _companionAnimation.Get()) animation->UpdateDrivingSideLean(amount);
}

void Companion::ForceUnstuckStateRequest() {
    // Update does not tick the machine before the dog is ready, so an early request is dropped
    // instead of being left pending.
    if (!_isReady || !_stateMachine) return;
    // The current state is quit before the flag is raised, so the request is not yet visible while
    // that state is being left.
    _stateMachine->ForceQuitCurrentState();
    _stateMachine->GetData<ForceUnstuckStateDataContainer>().IsForceUnstuckRequested = true;
}

void Companion::ForceQuitCurrentState() {
    if (_stateMachine) _stateMachine->ForceQuitCurrentState();
}

void Companion::RotateTo(const glm::quat& rotation) {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->RotateInstantly(rotation);
}

void Companion::SetPathfindingAiBlocked(bool blocked) {
    if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->SetAiBlocked(blocked, false);
}

void Companion::PlaceAt(const glm::vec3& position, bool usePathfindingTeleport) {
    // The task runs on by itself, so the caller returns before the teleport is complete. The
    // direct path below moves the transform at once, without hiding the dog or resetting its
    // animator.
    if (usePathfindingTeleport) Teleport(position).Forget();
    else GetTransform()->SetPosition(position);
}

float Companion::MinTeleportDistance() const { return Config().MinTeleportDistance(); }
float Companion::TeleportRadius() const { return Config().TeleportRadius(); }

// ---- teleports ----

void Companion::ShowMainRenderer(bool show) {
    CompanionViewHandler* view = _companionViewHandler.Get();
    if (Engine::SkinnedMeshRenderer* renderer = view != nullptr ? view->MainRenderer() : nullptr)
        renderer->SetEnabled(show);
}

void Companion::SetInterpolation(bool interpolate) {
    if (Engine::Rigidbody* body = _rigidbody.Get())
        body->SetInterpolation(interpolate ? Engine::RigidbodyInterpolation::Interpolate
                                           : Engine::RigidbodyInterpolation::None);
}

void Companion::CancelTeleport() {
    // The waiting teleport holds its own share of the source, so dropping the pointer afterwards
    // does not free it under that task.
    if (_teleportationToken) _teleportationToken->Cancel();
    _teleportationToken.reset();
}

// The target is taken by value because the task goes on after the caller has returned, when a
// reference might point to nothing.
Engine::Task<void> Companion::Teleport(glm::vec3 to) {
    const Engine::Ref<Companion> self(this);
    ShowMainRenderer(false);
    // Lets the newest teleport win. If A is waiting when B starts, B hides the renderer and
    // cancels A; A returns without showing it, and B shows it when it is done.
    CancelTeleport();
    auto source = std::make_shared<Engine::CancellationTokenSource>();
    _teleportationToken = source;
    // An interpolating body is drawn between its old and new positions, which would show the jump
    // as a slide.
    SetInterpolation(false);
    // The handlers only note how the wait ended, because the steps after them have to run for a
    // cancelled, a failed and a finished teleport alike.
    bool canceled = false;
    std::string failure;
    try {
        if (CompanionPathfindingBehaviour* pathfinding = _pathfindingBehaviour.Get()) pathfinding->Teleport(to);
        // One frame passes between the move and the steps that bring the dog back into view.
        co_await Engine::NextFrame(source->Token());
    } catch (const Engine::OperationCanceled&) {
        canceled = true;
    } catch (const std::exception& error) {
        failure = error.what();
    }
    source->Cancel();
    // The dog may be gone by the next frame: then nothing of it is touched.
    if (!self) co_return;
    // Only its own source: a newer teleport's must live on.
    if (_teleportationToken == source) _teleportationToken.reset();
    if (canceled) co_return;  // the renderer stays hidden for the teleport that replaced this one
    if (!failure.empty()) {
        Engine::Log::Error(Format(TeleportFailedError, failure), this);
        co_return;
    }
    SetInterpolation(true);
    if (CompanionAnimation* animation = _companionAnimation.Get()) animation->ResetCompanionAnimator();
    // Shown last, once the dog has moved and its animator is reset, so neither step is seen.
    ShowMainRenderer(true);
}

Engine::Task<void> Companion::TeleportToPlayer() {
    glm::vec2 direction(0.0f);
    // A point inside the unit circle, as a direction on the ground.
    do {
        // Draws from the square and repeats until the point lies inside the circle. Keeping the
        // corners would make diagonal directions more likely than others.
        direction = glm::vec2(Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f));
    } while (glm::dot(direction, direction) > 1.0f);
    const float length = glm::length(direction);
    // Dividing by a length near zero would give useless numbers, so such a draw becomes no
    // direction at all and the dog lands right at the origin.
    direction = length < 0.00001f ? glm::vec2(0.0f) : direction / length;
    const float distance = Engine::Random::Range(Config().MinTeleportDistance(), Config().TeleportRadius());
    Gameplay::Character* character = _character.Get();
    // Without a character the dog teleports around its own position.
    const glm::vec3 origin = character != nullptr ? character->GetTransform()->GetPosition() : GetTransform()->GetPosition();
    // A draw of (0.3, 0.4) has length 0.5 and becomes (0.6, 0.8); at distance 5 the offset is (3,
    // 0, 4), at the origin's height. Nothing of the dog is used after this wait, so no weak
    // reference is needed here.
    co_await Teleport(origin + glm::vec3(direction.x * distance, 0.0f, direction.y * distance));
}

// ---- petting ----

CompanionFriendshipWindowTrigger* Companion::GetStateBasedTrigger() const {
    // The entry must name the current state's exact class, and the first match wins. If that
    // entry's trigger is gone, null is returned without the error below.
    const std::optional<std::type_index> current = _stateMachine ? _stateMachine->GetCurrentStateType() : std::nullopt;
    for (const EngagementTriggerData& entry : _engagementTriggersData)
        if (current && entry.StateType() == current) return entry.Trigger.Get();
    Engine::Log::Error(Format(NoStateTriggerError, CurrentStateName()), this);
    return nullptr;
}

void Companion::EnableEngagementTrigger() {
    // Remembered so that DisableEngagementTrigger switches off this same trigger, even if the dog
    // has changed state by then.
    _currentInspectTrigger = GetStateBasedTrigger();
    if (CompanionFriendshipWindowTrigger* trigger = _currentInspectTrigger.Get()) trigger->SetTriggerState(true);
}

void Companion::DisableEngagementTrigger() {
    if (CompanionFriendshipWindowTrigger* trigger = _currentInspectTrigger.Get()) trigger->SetTriggerState(false);
    _currentInspectTrigger.Reset();
}

void Companion::TriggerStateBasedPetting() {
    CompanionAnimation* animation = _companionAnimation.Get();
    if (animation == nullptr) return;
    // In bed the dog plays the lying reaction; in any other state it plays the sitting one, which
    // also depends on the friendship level.
    if (IsCurrentState(_inBedStateType)) animation->SetPetLyingTrigger();
    else animation->SetPetSittingTrigger(CurrentFriendshipLevel());
}

void Companion::OnBaseInteractionEngaged(Gameplay::Character* character) {
    // Only a trigger that was enabled before can start the petting, since its position and clip
    // are needed below.
    CompanionFriendshipWindowTrigger* trigger = _currentInspectTrigger.Get();
    if (trigger == nullptr) {
        Engine::Log::Error(NoEngagementTriggerError, this);
        return;
    }
    if (character == nullptr) return;
    // InteractionEngagedFinished releases this lock when the character's clip has ended.
    character->SetActionsLocked(true);
    // The tween ends later, when any of the three may be gone. Its callback stops if the dog or
    // the character is missing.
    const Engine::Ref<Companion> self(this);
    const Engine::Ref<Gameplay::Character> who(character);
    const Engine::Ref<CompanionFriendshipWindowTrigger> from(trigger);
    Brask::ComponentExtensions::TweenToTransform(
        character->GetTransform(), trigger->CharacterEngagementPosition(), PettingTweenDuration,
        [self, who, from] {
            if (!self || !who) return;
            self->TryPlayCharacterPetAnimation(who.Get(), from ? from->CharacterAnimationClip() : nullptr);
            self->TriggerStateBasedPetting();
        },
        Engine::Ease::InOutSine, false, true);
}

void Companion::TryPlayCharacterPetAnimation(Gameplay::Character* character, const Engine::AnimationClip* clip) {
    if (character == nullptr || clip == nullptr) return;
    auto* animation = dynamic_cast<CharacterAnimation*>(character->Animation());
    Brask::CustomAnimationPlayer* player = animation != nullptr ? animation->CustomAnimationPlayer() : nullptr;
    if (player == nullptr) return;
    // The player is given a shared copy, so the trigger's own clip is not handed out. The dog
    // holds on to the copy until InteractionEngagedFinished drops it.
    _clipInstance = std::make_shared<Engine::AnimationClip>(*clip);
    const Engine::Ref<Companion> self(this);
    const Engine::Ref<Gameplay::Character> who(character);
    player->PlayCustomAnimation(
        _clipInstance,
        [self, who] {
            if (self) self->InteractionEngagedFinished(who.Get());
        },
        PettingClipBlend, PettingClipBlend);
}

void Companion::InteractionEngagedFinished(Gameplay::Character* character) {
    // The character may have gone while the clip played; the clip is still dropped and the event
    // still raised.
    if (character != nullptr) character->SetActionsLocked(false);
    _clipInstance.reset();
    // Raised last, so listeners find the character unlocked and the clip already released.
    OnEngagementEnded.Raise(*this);
}

// ---- skins ----

std::shared_ptr<const Engine::Mesh> Companion::SkinnableMesh() const {
    CompanionViewHandler* view = _companionViewHandler.Get();
    Engine::SkinnedMeshRenderer* renderer = view != nullptr ? view->MainRenderer() : nullptr;
    // Null when the view handler, its main renderer or the mesh is missing, so callers have to
    // test the result.
    return renderer != nullptr ? renderer->GetSharedMesh() : nullptr;
}

std::vector<std::shared_ptr<Engine::Material>> Companion::SkinnableMaterials() const {
    CompanionViewHandler* view = _companionViewHandler.Get();
    Engine::SkinnedMeshRenderer* renderer = view != nullptr ? view->MainRenderer() : nullptr;
    return renderer != nullptr ? renderer->GetSharedMaterials() : std::vector<std::shared_ptr<Engine::Material>>{};
}

void Companion::ChangeSkin(const VisualLayer& baseLayer, const std::vector<const VisualLayer*>* accessoriesLayers) {
    if (CompanionViewHandler* view = _companionViewHandler.Get()) view->SetVisualPreset(baseLayer, accessoriesLayers);
}

bool Companion::MainRendererBounds(Engine::Bounds& box) const {
    CompanionViewHandler* view = _companionViewHandler.Get();
    Engine::SkinnedMeshRenderer* renderer = view != nullptr ? view->MainRenderer() : nullptr;
    // On false the caller's box keeps whatever it held before.
    if (renderer == nullptr) return false;
    box = renderer->GetBounds();
    return true;
}

}  // namespace Tundralis::Gameplay::Companion
