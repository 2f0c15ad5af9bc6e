/*
 * Behaviour tree conditions that answer questions about a companion, mostly from data its state
 * machine keeps. OnAwake resolves the authored type name, OnStart fetches the matching data
 * container, and each ResolveCondition then reads that container, so the steps depend on this
 * order. If the container is missing, the conditions that rely on it answer false. Some of them
 * also write to the shared data: the combat condition keeps its timer there and the unstuck
 * condition clears its request.
 */
#include "companion/conditions/CompanionStateCondition.h"

#include "combat/IEnemiesCombatModel.h"
#include "companion/Companion.h"
#include "companion/config/CompanionConfig.h"
#include "companion/states/FollowingCharacterState.h"
#include "companion/states/WaitingIdleState.h"
#include "companion/states/AttackStateDataContainer.h"
#include "companion/states/DiggingLootStateDataContainer.h"
#include "companion/states/ForceUnstuckStateDataContainer.h"
#include "companion/states/GoToRestPointStateDataContiner.h"
#include "companion/states/IsInBedStateDataContainer.h"
#include "companion/states/IsWaitingForPetStateDataContainer.h"
#include "companion/states/ScavengeForLootCacheStateDataContainer.h"
#include "companion/states/SittingInTheSnowMobileStateDataContainer.h"
#include "companion/states/WaitingIdleStateDataContainer.h"
#include "platform/core/Log.h"
#include "platform/core/TypeRegistry.h"
#include "platform/core/Transform.h"
#include "player/character/Character.h"

namespace Tundralis::Gameplay::Companion {

namespace {

// Only the following and the idle-waiting dog may be pulled back for being far.
bool IsInStateToApplyUnstuck(const Companion& companion) {
    // A missing machine or current state makes both casts null, so the answer is false.
    auto* machine = companion.GetStateMachine();
    auto* current = machine != nullptr ? machine->GetCurrentState() : nullptr;
    return dynamic_cast<FollowingCharacterState*>(current) != nullptr ||
           dynamic_cast<WaitingIdleState*>(current) != nullptr;
}

bool IsTooFarFromCharacter(const Companion& companion) {
    const Character* character = companion.GetCharacter();
    if (character == nullptr) return false;
    const glm::vec3 offset = companion.GetTransform()->GetPosition() - character->GetTransform()->GetPosition();
    const float limit = companion.Config().DistanceToUnstuck();
    // Compares squares, and the limit itself is not too far: with a limit of 10, a distance of 10
    // gives 100 > 100, which is false, while 11 gives 121 and true.
    return glm::dot(offset, offset) > limit * limit;
}

bool IsCharacterOnMainFloor(const Companion& companion) {
    const Character* character = companion.GetCharacter();
    return character != nullptr && character->Area() == LocationArea::MainFloor;
}

}  // namespace

void CompanionStateCondition::Bind(Engine::BtFieldReader& fields) {
    fields.Text("_dataType", _dataTypeName);
    fields.Param("_companion", _companion);
}

// The name can only be resolved if its type was registered beforehand. For an unknown name the
// type is reset, and OnStart then leaves the container null.
void CompanionStateCondition::OnAwake(Engine::BtContext& context) {
    (void)context;
    const auto* info = Engine::TypeRegistry::Global().Find(_dataTypeName);
    if (info != nullptr) _dataType = info->type;
    else _dataType.reset();
}

// Null when the blackboard holds no object or one that is not a Companion.
Companion* CompanionStateCondition::CompanionOf(const Engine::BtContext& context) const {
    return dynamic_cast<Companion*>(_companion.Get(*context.blackboard).Get());
}

void CompanionStateCondition::OnStart(Engine::BtContext& context) {
    // Cleared first, so a failed lookup does not leave the container from an earlier start in use.
    _dataContainer = nullptr;
    Companion* companion = CompanionOf(context);
    if (companion == nullptr || !_dataType) return;
    if (auto* machine = companion->GetStateMachine()) _dataContainer = machine->TryGetData(*_dataType);
}

// The base Bind has to be called too, or the data type and the companion would stay unbound.
void InvertibleCompanionStateCondition::Bind(Engine::BtFieldReader& fields) {
    CompanionStateCondition::Bind(fields);
    fields.Param("_invert", _invert);
}

bool InvertibleCompanionStateCondition::Inverted(const Engine::BtContext& context) const {
    return _invert.Get(*context.blackboard);
}

bool CompanionIsDigging::ResolveCondition(Engine::BtContext& context) {
    const auto* data = Container<DiggingLootStateDataContainer>();
    // The inequality flips the flag when inverted: not digging with invert on gives false != true,
    // which is true. A missing container is false either way, so inverting does not turn missing
    // data into a yes. The invertible conditions below work alike.
    return data != nullptr && data->IsDigging != Inverted(context);
}

bool CompanionIsInBed::ResolveCondition(Engine::BtContext& context) {
    const auto* data = Container<IsInBedStateDataContainer>();
    return data != nullptr && data->IsInBed != Inverted(context);
}

bool CompanionIsRidingInSnowMobile::ResolveCondition(Engine::BtContext& context) {
    const auto* data = Container<SittingInTheSnowMobileStateDataContainer>();
    return data != nullptr && data->IsInSnowMobile != Inverted(context);
}

bool CompanionIsScavengingForLoot::ResolveCondition(Engine::BtContext& context) {
    const auto* data = Container<ScavengeForLootCacheStateDataContainer>();
    return data != nullptr && data->IsScavenging != Inverted(context);
}

bool CompanionRestPointExists::ResolveCondition(Engine::BtContext& context) {
    const auto* data = Container<GoToRestPointStateDataContiner>();
    return data != nullptr && data->RestPointExists() != Inverted(context);
}

bool CompanionIsWaitingForPetIdle::ResolveCondition(Engine::BtContext& context) {
    (void)context;
    const auto* data = Container<IsWaitingForPetStateDataContainer>();
    // Reads the request flag without clearing it, so the answer stays true until something else
    // resets it.
    return data != nullptr && data->RequestWaitForPetStateCondition;
}

bool CompanionIsWaitingIdle::ResolveCondition(Engine::BtContext& context) {
    (void)context;
    const auto* data = Container<WaitingIdleStateDataContainer>();
    return data != nullptr && data->IsWaitingIdle;
}

void CompanionHasCombatTarget::Bind(Engine::BtFieldReader& fields) {
    CompanionStateCondition::Bind(fields);
    fields.Param("_combatExitDelay", _combatExitDelay);
}

bool CompanionHasCombatTarget::ResolveCondition(Engine::BtContext& context) {
    auto* data = Container<AttackStateDataContainer>();
    if (data == nullptr) return false;
    // Any follower means the fight is on; this marks it as started and restarts the exit timer.
    if (data->EnemiesCombatModel != nullptr && !data->EnemiesCombatModel->Followers().empty()) {
        _combatStarted = true;
        data->LostTargetForInSec = 0.0f;
        return true;
    }
    // Keeps the answer true for a while after the fight so the dog does not leave combat at once.
    // The time is compared before it is added: with a delay of 1 and steps of 0.4 s, checks at 0,
    // 0.4 and 0.8 pass, and the one at 1.2 ends the fight.
    if (data->Target == nullptr && _combatStarted &&
        data->LostTargetForInSec <= _combatExitDelay.Get(*context.blackboard)) {
        data->LostTargetForInSec += context.deltaTime;
        return true;
    }
    // Resetting both means the delay cannot begin again until followers have been seen anew.
    _combatStarted = false;
    data->LostTargetForInSec = 0.0f;
    return false;
}

bool CompanionRequestedForceUnstuck::ResolveCondition(Engine::BtContext& context) {
    auto* data = Container<ForceUnstuckStateDataContainer>();
    Companion* companion = CompanionOf(context);
    // Off the main floor this returns before the flag is touched, so a pending request waits until
    // the character is back there.
    if (data == nullptr || companion == nullptr || !IsCharacterOnMainFloor(*companion)) return false;
    // An explicit request skips the state and distance tests and makes the companion quit whatever
    // it is doing. The flag is cleared so that one request is answered once.
    if (data->IsForceUnstuckRequested) {
        companion->ForceQuitCurrentState();
        data->IsForceUnstuckRequested = false;
        Engine::Log::Info(ForceRequestLine);
        return true;
    }
    // Without a request, both the state and the distance must agree, so a dog busy with something
    // else is left alone however far away it is.
    if (IsInStateToApplyUnstuck(*companion) && IsTooFarFromCharacter(*companion)) {
        data->IsForceUnstuckRequested = false;
        Engine::Log::Info(TooFarLine);
        return true;
    }
    return false;
}

void IsCharacterInColdZone::Bind(Engine::BtFieldReader& fields) { fields.Param("_companion", _companion); }

// Asks the character directly and needs no data container; without a companion or a character the
// answer is false.
bool IsCharacterInColdZone::Check(Engine::BtContext& context) {
    auto* companion = dynamic_cast<Companion*>(_companion.Get(*context.blackboard).Get());
    Character* character = companion != nullptr ? companion->GetCharacter() : nullptr;
    return character != nullptr && character->IsInColdArea();
}

}  // namespace Tundralis::Gameplay::Companion
