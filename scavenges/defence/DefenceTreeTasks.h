#pragma once

#include "platform/bt/BtFieldReader.h"
#include "platform/bt/BtTask.h"
#include "platform/core/ClassBase.h"
#include "platform/core/Object.h"
#include "scavenges/defence/SharedDefenceNpc.h"

namespace Engine {
class TypeRegistry;
}

namespace Tundralis::Gameplay::Enemies {
class ICombatTarget;
}

// The defence NPCs' own tree tasks. Object fields hold the NPC ("_self") or
// an enemy; a field that holds nothing of its kind fails the task.
namespace Tundralis::Gameplay::DefenceTreeTasks {

using ObjectParam = Engine::BtParam<Engine::Ref<Engine::Object>>;

// The nearest enemy the NPC sees within `_choosenRange` into `_currentTarget`; failure when none.
class SetClosestEnemyInRange : public Engine::BtActionTask {
public:
    ENGINE_CLASS(SetClosestEnemyInRange, BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    SharedDefenceNpc _self;
    ObjectParam _currentTarget;
    Engine::BtParam<float> _choosenRange;
    Engine::BtParam<bool> _ignoreYAxis;
};

// Success when the NPC counts no enemy within `_choosenRange` on the ground plane.
class ShouldSearchAgain : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(ShouldSearchAgain, BtConditionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Check(Engine::BtContext& context) override;

private:
    SharedDefenceNpc _self;
    Engine::BtParam<float> _choosenRange;
};

// Success while `_enemy` has health left (the opposite with `_reversed`).
class IsEnemyAlive : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(IsEnemyAlive, BtConditionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Check(Engine::BtContext& context) override;

private:
    ObjectParam _enemy;
    Engine::BtParam<bool> _reversed;
};

// Success when `_object`, an enemy, lies strictly within `_choosenRange` of
// the tree's owner (strictly beyond it with `_reverse`).
class IsEnemyInRange : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(IsEnemyInRange, BtConditionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Check(Engine::BtContext& context) override;
    bool RangeCheck(Engine::BtContext& context, Enemies::ICombatTarget* enemy) const;
    Enemies::ICombatTarget* Enemy(Engine::BtContext& context) const;

private:
    ObjectParam _object;
    Engine::BtParam<float> _choosenRange;
    Engine::BtParam<bool> _ignoreYAxis;
    Engine::BtParam<bool> _reverse;
};

// Success at once for a dead enemy, else the range condition.
class TryLoseEnemy : public IsEnemyInRange {
public:
    ENGINE_CLASS(TryLoseEnemy, IsEnemyInRange)

protected:
    bool Check(Engine::BtContext& context) override;
};

// Copies `targetValue` into `targetVariable`.
class SetSharedEnemy : public Engine::BtActionTask {
public:
    ENGINE_CLASS(SetSharedEnemy, BtActionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    Engine::BtStatus OnTick(Engine::BtContext& context) override;

private:
    ObjectParam targetValue;
    ObjectParam targetVariable;
};

// Success when the NPC has an aiming component and `_currentTarget` lies
// outside its sight cone (the opposite with `_reverse`).
class CheckViewLimits : public Engine::BtConditionTask {
public:
    ENGINE_CLASS(CheckViewLimits, BtConditionTask)
    void Bind(Engine::BtFieldReader& fields) override;

protected:
    bool Check(Engine::BtContext& context) override;

private:
    SharedDefenceNpc _self;
    ObjectParam _currentTarget;
    Engine::BtParam<bool> _reverse;
};

void Register(Engine::TypeRegistry& types);

}  // namespace Tundralis::Gameplay::DefenceTreeTasks
