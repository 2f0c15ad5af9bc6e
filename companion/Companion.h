#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "companion/FriendshipableObject.h"
#include "companion/statemachine/IState.h"
#include "companion/statemachine/StateMachine.h"
#include "expeditions/IDrivingCompanion.h"
#include "framework/SerializableType.h"
#include "hud/inventory/ISkinable.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/bt/BehaviourTree.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "world/temperature/ICompanion.h"
#include "world/zones/ICompanionControl.h"

namespace Engine {
class AnimationClip;
class BehaviourTreeOwner;
class Rigidbody;
class Transform;
}  // namespace Engine

namespace Brask::UICore {
class UIOwner;
}

namespace Tundralis {
class StateChangableObjectEntity;
}

namespace Tundralis::Gameplay {
class Character;
class DriveVehicle;
class MeshDestroyer;
}  // namespace Tundralis::Gameplay

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

namespace Tundralis::Gameplay::Companion {

class CompanionAnimation;
class CompanionConfig;
class CompanionFriendshipWindowTrigger;
class CompanionInteraction;
class CompanionPathfindingBehaviour;
class CompanionViewHandler;

// The dog in the scene. Its behaviour tree decides and sends one event per
// state class; the companion turns each event into a change of its state
// machine. Other features never change its state: they write requests into
// the states' data containers through the request operations below and the
// tree picks them up. It also does the dog's side of petting, its teleports
// and its skins.
// Fields: `_friendshipableObjectId`, `_stateDataTypes` (state class names,
// one per state), `_behaviorTree`, `_pathfindingBehaviour`,
// `_companionAnimation`, `_companionViewHandler`, `_companionInteraction`,
// `_rigidbody`, `_engagementTriggersData` ([{`_stateTypeForTrigger`,
// `Trigger`}]), `_skinableId`, `_uiOwner`, `_snowDestroyer`.
class Companion : public FriendshipableObject,
                  public ISkinable,
                  public ICompanionControl,
                  public IDrivingCompanion,
                  public Gameplay::ICompanion {
public:
    ENGINE_CLASS(Companion, FriendshipableObject)
    using Machine = SimpleStateMachine::StateMachine<SimpleStateMachine::IState, Companion>;
    static constexpr const char* NoEngagementTriggerError = "[Companion] no engagement trigger set";
    static constexpr const char* NoStateTriggerError = "[Companion] no state based inspect trigger for state {0}";
    static constexpr const char* FullyDugWarning = "[Companion] Trying to set digging on fully dug loot cache";
    static constexpr const char* IdleRefusedInfo = "[Companion] Trying to set idle waiting when in ";
    static constexpr const char* TeleportFailedError = "Companion Teleport canceled: {0}";
    static constexpr float PettingTweenDuration = 0.5f;
    static constexpr float PettingClipBlend = 0.25f;

    struct EngagementTriggerData {
        SerializableType _stateTypeForTrigger;
        Engine::Ref<CompanionFriendshipWindowTrigger> Trigger;
        std::optional<std::type_index> StateType() const { return _stateTypeForTrigger.Type(); }
    };

    Companion();
    ~Companion() override;

    void ReadFields(Engine::FieldReader& fields) override;

    // ---- set-up ----
    // Builds the state machine (no state entered), sets the tree's variables
    // and hands the tree's state events to the machine.
    void Init(Gameplay::Character* character, const CompanionConfig* companionConfig);
    bool IsReady() const { return _isReady; }
    void SetIsReady(bool ready) { _isReady = ready; }
    void SetActiveBehaviourTree(bool active);
    void SetActive(bool active);

    // ---- request operations ----
    void SetCombatTarget(Enemies::ICombatTarget* target);
    Enemies::ICombatTarget* GetCombatTarget() const;
    void SetRestPoint(Engine::Transform* restPoint) override;
    void ResetRestPoint() override;
    void SetIsInBed(bool inBed);
    void GoToScavenge(StateChangableObjectEntity* lootCache);
    void CancelGoToScavenge();
    void SetWaitingForPet(bool waiting, StateChangableObjectEntity* targetLootCache);
    void StartDigging(StateChangableObjectEntity* targetLootCache);
    // False when the cache is already dug up (the dog waits for its pet there instead).
    bool TrySetDigging(bool digging, StateChangableObjectEntity* targetLootCache);
    void CancelDigging();
    void SetIdleWaiting(bool isIdleWaiting, bool force) override;
    bool IsWaitingIdle() const override;
    void GetOnVehicle(DriveVehicle* vehicle);
    void GetOffVehicle() override;
    void ForceUnstuckStateRequest();
    void RequestForceUnstuck() override { ForceUnstuckStateRequest(); }
    void ForceQuitCurrentState() override;
    // Cancels a teleport still waiting; a cancelled one ends silently.
    Engine::Task<void> Teleport(glm::vec3 to);
    Engine::Task<void> TeleportToPlayer();
    void RotateTo(const glm::quat& rotation);

    // ---- petting ----
    void OnBaseInteractionEngaged(Gameplay::Character* character) override;
    void EnableEngagementTrigger();
    void DisableEngagementTrigger();
    CompanionFriendshipWindowTrigger* GetStateBasedTrigger() const;
    void TriggerStateBasedPetting();
    void TryPlayCharacterPetAnimation(Gameplay::Character* character, const Engine::AnimationClip* clip);
    void InteractionEngagedFinished(Gameplay::Character* character);
    CompanionFriendshipWindowTrigger* CurrentInspectTrigger() const { return _currentInspectTrigger.Get(); }
    // The copy of the character's petting clip while it plays.
    const Engine::AnimationClip* PettingClipInstance() const { return _clipInstance.get(); }

    // ---- ISkinable ----
    SkinableObjectId Id() const override { return _skinableId; }
    std::shared_ptr<const Engine::Mesh> SkinnableMesh() const override;
    std::vector<std::shared_ptr<Engine::Material>> SkinnableMaterials() const override;
    void ChangeSkin(const VisualLayer& baseLayer, const std::vector<const VisualLayer*>* accessoriesLayers) override;

    // ---- ICompanionControl, IDrivingCompanion, ICompanion ----
    bool MainRendererBounds(Engine::Bounds& box) const override;
    void GetOnVehicle(Engine::Component& vehicle) override;
    bool IsFinishedGetOnVehicle() const override;
    void SetForceTeleportToVehicle(bool teleport) override;
    void UpdateDrivingSideLean(float amount) override;
    void SetPathfindingAiBlocked(bool blocked) override;
    void PlaceAt(const glm::vec3& position, bool usePathfindingTeleport) override;
    float MinTeleportDistance() const override;
    float TeleportRadius() const override;

    // ---- parts ----
    CompanionPathfindingBehaviour* PathfindingBehaviour() const { return _pathfindingBehaviour.Get(); }
    CompanionAnimation* Animation() const { return _companionAnimation.Get(); }
    CompanionViewHandler* ViewHandler() const { return _companionViewHandler.Get(); }
    CompanionInteraction* Interaction() const { return _companionInteraction.Get(); }
    Engine::BehaviourTreeOwner* BehaviourTree() const { return _behaviorTree.Get(); }
    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }
    Brask::UICore::UIOwner* UiOwner() const { return _uiOwner.Get(); }
    MeshDestroyer* SnowDestroyer() const { return _snowDestroyer.Get(); }
    // The built-in tuning until Init gives the asset.
    const CompanionConfig& Config() const;
    Gameplay::Character* GetCharacter() const { return _character.Get(); }
    // Null before Init.
    Machine* GetStateMachine() const { return _stateMachine.get(); }
    const std::vector<SerializableType>& StateDataTypes() const { return _stateDataTypes; }
    const std::vector<EngagementTriggerData>& EngagementTriggersData() const { return _engagementTriggersData; }

    // For dogs built by code: what the template's fields would give.
    struct Parts {
        std::vector<SerializableType> stateDataTypes;
        Engine::BehaviourTreeOwner* behaviorTree = nullptr;
        CompanionPathfindingBehaviour* pathfinding = nullptr;
        CompanionAnimation* animation = nullptr;
        CompanionViewHandler* viewHandler = nullptr;
        CompanionInteraction* interaction = nullptr;
        Engine::Rigidbody* rigidbody = nullptr;
        std::vector<EngagementTriggerData> engagementTriggers;
        MeshDestroyer* snowDestroyer = nullptr;
    };
    void SetParts(Parts parts);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // A state class the registry lacks fails the read; the read also notes where the dog comes from.
    void RefuseUnknownStates(const Engine::FieldReader& fields);
    // The first container a request writes that none of the containers is; empty when all are there.
    std::string MissingRequestContainer(
        const std::vector<std::unique_ptr<SimpleStateMachine::DataContainer<Companion>>>& containers) const;
    // A content error of the dog's state list: logged and handed to the runtime, which ends a host's run.
    void RefuseContent(const std::string& message);
    void SetTreeVariables();
    void BuildStateMachine();
    void RegisterTreeEvents();
    // The lying animation's start and end: the in-bed petting trigger follows it.
    void OnLying(bool isLying);
    void UnregisterTreeEvents();
    void ResolveStateClasses();
    bool IsCurrentState(const std::optional<std::type_index>& type) const;
    std::string CurrentStateName() const;
    void ShowMainRenderer(bool show);
    void SetInterpolation(bool interpolate);
    void StopDiggingEffect();
    void CancelTeleport();

    // ---- designer fields ----
    // Where a dog read from content comes from; empty for a dog built in code.
    std::string _contentFile;
    std::string _contentObjectPath;
    std::vector<SerializableType> _stateDataTypes;
    Engine::Ref<Engine::BehaviourTreeOwner> _behaviorTree;
    Engine::Ref<CompanionPathfindingBehaviour> _pathfindingBehaviour;
    Engine::Ref<CompanionAnimation> _companionAnimation;
    Engine::Ref<CompanionViewHandler> _companionViewHandler;
    Engine::Ref<CompanionInteraction> _companionInteraction;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
    std::vector<EngagementTriggerData> _engagementTriggersData;
    SkinableObjectId _skinableId = SkinableObjectId::DogCompanionSkin;
    Engine::Ref<Brask::UICore::UIOwner> _uiOwner;
    Engine::Ref<MeshDestroyer> _snowDestroyer;

    // ---- run time ----
    Engine::Ref<CompanionFriendshipWindowTrigger> _currentInspectTrigger;
    std::shared_ptr<Engine::AnimationClip> _clipInstance;
    bool _isReady = false;
    std::unique_ptr<Machine> _stateMachine;
    const CompanionConfig* _config = nullptr;
    Engine::Ref<Gameplay::Character> _character;
    std::shared_ptr<Engine::CancellationTokenSource> _teleportationToken;
    // The states in which an unforced idle-waiting request is taken, and the
    // in-bed state; resolved from their registered names at Init.
    std::vector<std::type_index> _statesToModifyIdleState;
    std::optional<std::type_index> _inBedStateType;
    std::optional<std::type_index> _waitingIdleStateType;
    std::vector<Engine::BtHandlerId> _treeHandlers;
    Engine::Subscription _lyingSubscription;
    Engine::Subscription _offscreenSubscription;
};

}  // namespace Tundralis::Gameplay::Companion
