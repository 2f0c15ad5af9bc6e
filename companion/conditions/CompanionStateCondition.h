#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "companion/statemachine/DataContainer.h"
#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtTask.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"

namespace Tundralis::Gameplay::Companion {

class Companion;

// A condition of the dog's tree that reads one data container of the dog's
// state machine. Fields: `_dataType` (the container's registered class
// name), `_companion` (the tree variable holding the dog, "c_Self").
// The container is looked up each time the node starts: a node that started
// before the variable held the dog fails until it starts again.
class CompanionStateCondition : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(CompanionStateCondition, BtConditionTask)

    void Bind(Engine::BtFieldReader& fields) override;

    std::optional<std::type_index> DataType() const { return _dataType; }

protected:
    void OnAwake(Engine::BtContext& context) override;
    void OnStart(Engine::BtContext& context) override;
    bool Check(Engine::BtContext& context) final { return ResolveCondition(context); }
    virtual bool ResolveCondition(Engine::BtContext& context) = 0;

    // The container when it is of the class the condition expects, else null.
    template <typename T>
    T* Container() const {
        return dynamic_cast<T*>(_dataContainer);
    }
    Companion* CompanionOf(const Engine::BtContext& context) const;

    Engine::BtParam<Engine::Ref<Engine::Object>> _companion;

private:
    std::string _dataTypeName;
    std::optional<std::type_index> _dataType;
    SimpleStateMachine::DataContainer<Companion>* _dataContainer = nullptr;
};

// A condition that reports a request flag of its container; `_invert`
// reports the opposite.
class InvertibleCompanionStateCondition : public CompanionStateCondition {
public:
    ENGINE_CLASS(InvertibleCompanionStateCondition, CompanionStateCondition)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Inverted(const Engine::BtContext& context) const;

private:
    Engine::BtParam<bool> _invert;
};

// A condition whose only own part is its answer.
#define TUNDRALIS_COMPANION_CONDITION(Name, Base)                   \
    class Name : public Base {                                      \
    public:                                                         \
        ENGINE_CLASS(Name, Base)                                    \
                                                                    \
    protected:                                                      \
        bool ResolveCondition(Engine::BtContext& context) override; \
    };

// A flag of the digging, bed, riding, scavenging and rest-point containers.
TUNDRALIS_COMPANION_CONDITION(CompanionIsDigging, InvertibleCompanionStateCondition)
TUNDRALIS_COMPANION_CONDITION(CompanionIsInBed, InvertibleCompanionStateCondition)
TUNDRALIS_COMPANION_CONDITION(CompanionIsRidingInSnowMobile, InvertibleCompanionStateCondition)
TUNDRALIS_COMPANION_CONDITION(CompanionIsScavengingForLoot, InvertibleCompanionStateCondition)
TUNDRALIS_COMPANION_CONDITION(CompanionRestPointExists, InvertibleCompanionStateCondition)

// The wait-for-pet and idle-waiting requests.
TUNDRALIS_COMPANION_CONDITION(CompanionIsWaitingForPetIdle, CompanionStateCondition)
TUNDRALIS_COMPANION_CONDITION(CompanionIsWaitingIdle, CompanionStateCondition)

// Succeeds while enemies chase the player, and for `_combatExitDelay`
// seconds (2.7) after the last one is gone while the dog has no target.
class CompanionHasCombatTarget : public CompanionStateCondition {
public:
    ENGINE_CLASS(CompanionHasCombatTarget, CompanionStateCondition)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool ResolveCondition(Engine::BtContext& context) override;

private:
    Engine::BtParam<float> _combatExitDelay{2.7f};
    bool _combatStarted = false;
};

// Succeeds, clearing the request, when an unstuck was asked for (force-
// quitting the current state first) or when the following or idle-waiting
// dog is too far from the player; never while the player is off the main floor.
class CompanionRequestedForceUnstuck : public CompanionStateCondition {
public:
    ENGINE_CLASS(CompanionRequestedForceUnstuck, CompanionStateCondition)
    static constexpr const char* ForceRequestLine = "[State Machine] Request Unstuck, reason: force request ";
    static constexpr const char* TooFarLine = "[State Machine] Request Unstuck, reason: to far from character";

protected:
    bool ResolveCondition(Engine::BtContext& context) override;
};

// Whether the dog's character stands in a cold area. Field `_companion`.
class IsCharacterInColdZone : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(IsCharacterInColdZone, BtConditionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Check(Engine::BtContext& context) override;

private:
    Engine::BtParam<Engine::Ref<Engine::Object>> _companion;
};

}  // namespace Tundralis::Gameplay::Companion
