/*
 * Implements the behaviour tree tasks that find, check and drop a defence NPC's enemy. Each Bind
 * ties fields to blackboard parameters, and each tick reads them afresh, so tasks pass the target
 * to one another through the blackboard alone. Enemies are stored there as plain engine objects
 * and cast back to ICombatTarget on use. Register makes the tasks available to the type registry
 * by name.
 */
#include "scavenges/defence/DefenceTreeTasks.h"

#include "platform/bt/BtNode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/IHealth.h"
#include "scavenges/defence/DefenceNpc.h"
#include "scavenges/defence/ICombatTarget.h"

namespace Tundralis::Gameplay::DefenceTreeTasks {

namespace {

// Casts the stored object to the wanted interface. An empty field and an object of another kind
// both give null, so callers need a single check.
template <typename T>
T* Held(const ObjectParam& param, const Engine::BtContext& context) {
    return dynamic_cast<T*>(param.Get(*context.blackboard).Get());
}

Engine::Ref<Engine::Object> AsObject(Enemies::ICombatTarget* target) {
    // ICombatTarget does not derive from Object, so this casts across to the object behind it.
    // Null, or a target that is no engine object, gives an empty reference.
    return Engine::Ref<Engine::Object>(dynamic_cast<Engine::Object*>(target));
}

// Judged by the health value, not by the target's own IsAlive(). A target without a health object
// counts as dead.
bool IsAlive(const Enemies::ICombatTarget& enemy) {
    const IHealth* health = enemy.Health();
    return health != nullptr && health->Current() > 0.0f;
}

}  // namespace

void SetClosestEnemyInRange::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_self", _self, true);
    fields.Param("_currentTarget", _currentTarget, true);
    fields.Param("_choosenRange", _choosenRange);
    fields.Param("_ignoreYAxis", _ignoreYAxis);
}

Engine::BtStatus SetClosestEnemyInRange::OnTick(Engine::BtContext& context) {
    auto* npc = _self.Npc(*context.blackboard);
    Enemies::ICombatTarget* nearest = nullptr;
    // On failure _currentTarget is not written, so the blackboard keeps whatever target it held
    // before.
    if (npc == nullptr || !npc->TryGetNearestEnemyInSpecifiedRange(nearest, _choosenRange.Get(*context.blackboard),
                                                                   _ignoreYAxis.Get(*context.blackboard)))
        return Engine::BtStatus::Failure;
    _currentTarget.Set(*context.blackboard, AsObject(nearest));
    return Engine::BtStatus::Success;
}

void ShouldSearchAgain::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_self", _self, true);
    fields.Param("_choosenRange", _choosenRange);
}

bool ShouldSearchAgain::Check(Engine::BtContext& context) {
    auto* npc = _self.Npc(*context.blackboard);
    // A missing NPC gives false, the same answer as when enemies are still near.
    return npc != nullptr && npc->CountOfEnemiesInSpecifiedRange(_choosenRange.Get(*context.blackboard), true) == 0;
}

void IsEnemyAlive::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_enemy", _enemy, true);
    fields.Param("_reversed", _reversed);
}

bool IsEnemyAlive::Check(Engine::BtContext& context) {
    auto* enemy = Held<Enemies::ICombatTarget>(_enemy, context);
    // An empty field counts as not alive, so with _reversed set it makes the check succeed.
    const bool alive = enemy != nullptr && IsAlive(*enemy);
    return _reversed.Get(*context.blackboard) ? !alive : alive;
}

void IsEnemyInRange::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_object", _object, true);
    fields.Param("_choosenRange", _choosenRange);
    fields.Param("_ignoreYAxis", _ignoreYAxis);
    fields.Param("_reverse", _reverse);
}

Enemies::ICombatTarget* IsEnemyInRange::Enemy(Engine::BtContext& context) const {
    return Held<Enemies::ICombatTarget>(_object, context);
}

bool IsEnemyInRange::RangeCheck(Engine::BtContext& context, Enemies::ICombatTarget* enemy) const {
    Engine::Transform* at = enemy != nullptr ? enemy->Transform() : nullptr;
    // Comes before _reverse is read: with no enemy position or no owner the check fails in both
    // directions.
    if (at == nullptr || context.owner == nullptr) return false;
    glm::vec3 a = context.owner->GetTransform().GetPosition();
    glm::vec3 b = at->GetPosition();
    // Dropping the height turns this into a ground distance. An enemy at (3, 4, 0) from an owner
    // at the origin has squared distance 25, or 9 without y; with a range of 4, squared 16, it is
    // in range only when y is ignored.
    if (_ignoreYAxis.Get(*context.blackboard)) a.y = b.y = 0.0f;
    const glm::vec3 d = a - b;
    const float squared = glm::dot(d, d);
    const float range = _choosenRange.Get(*context.blackboard);
    // Compares squares, which spares a square root. At exactly the range both comparisons are
    // false, so neither direction succeeds.
    return _reverse.Get(*context.blackboard) ? squared > range * range : squared < range * range;
}

bool IsEnemyInRange::Check(Engine::BtContext& context) { return RangeCheck(context, Enemy(context)); }

bool TryLoseEnemy::Check(Engine::BtContext& context) {
    Enemies::ICombatTarget* enemy = Enemy(context);
    // An empty field or a dead enemy counts as lost whatever the range settings say. For a living
    // one, _reverse decides whether being beyond the range or within it means lost.
    if (enemy == nullptr || !IsAlive(*enemy)) return true;
    return RangeCheck(context, enemy);
}

void SetSharedEnemy::Bind(Engine::BtFieldReader& fields) {
    fields.Param("targetValue", targetValue);
    fields.Param("targetVariable", targetVariable, true);
}

Engine::BtStatus SetSharedEnemy::OnTick(Engine::BtContext& context) {
    // Copies an empty reference too, which clears the variable, and still reports success.
    targetVariable.Set(*context.blackboard, targetValue.Get(*context.blackboard));
    return Engine::BtStatus::Success;
}

void CheckViewLimits::Bind(Engine::BtFieldReader& fields) {
    fields.Param("_self", _self, true);
    fields.Param("_currentTarget", _currentTarget, true);
    fields.Param("_reverse", _reverse);
}

bool CheckViewLimits::Check(Engine::BtContext& context) {
    auto* npc = _self.Npc(*context.blackboard);
    auto* target = Held<Enemies::ICombatTarget>(_currentTarget, context);
    Engine::Transform* at = target != nullptr ? target->Transform() : nullptr;
    // A missing NPC or target, or no answer from the NPC, counts as not outside. _reverse flips
    // that as well, so those cases then succeed.
    const bool outside = npc != nullptr && at != nullptr && npc->IsOutsideSightCone(*at).value_or(false);
    return _reverse.Get(*context.blackboard) ? !outside : outside;
}

void Register(Engine::TypeRegistry& types) {
    using Engine::BtNode;
    types.Register<SetClosestEnemyInRange, BtNode>("Tundralis.Gameplay.SetClosestEnemyInRange");
    types.Register<ShouldSearchAgain, BtNode>("Tundralis.Gameplay.ShouldSearchAgain");
    types.Register<IsEnemyAlive, BtNode>("Tundralis.Gameplay.IsEnemyAlive");
    types.Register<IsEnemyInRange, BtNode>("Tundralis.Gameplay.IsEnemyInRange");
    // TryLoseEnemy has no Bind of its own and reads the same four fields as IsEnemyInRange.
    types.Register<TryLoseEnemy, BtNode>("Tundralis.Gameplay.TryLoseEnemy");
    types.Register<SetSharedEnemy, BtNode>("Tundralis.Gameplay.SetSharedEnemy");
    types.Register<CheckViewLimits, BtNode>("Tundralis.Gameplay.CheckViewLimits");
}

}  // namespace Tundralis::Gameplay::DefenceTreeTasks
