/*
 * Fills the type registry with the enemy tree tasks, each as a BtNode under a fixed string. The
 * strings are written by hand, not derived from the classes, so a class can be renamed while its
 * string must stay as tree assets spell it. Bases that only share code, such as SearchForTarget
 * and TryLoseCheck, have no entry, and a template is entered once per listed instantiation.
 */
#include "combat/enemies/tasks/RegisterEnemyTreeTasks.h"

#include "combat/enemies/tasks/EnemyEffectTasks.h"
#include "combat/enemies/tasks/EnemyMotionTasks.h"
#include "combat/enemies/tasks/EnemyOneStepTasks.h"
#include "combat/enemies/tasks/IsObjectInRange.h"
#include "combat/enemies/tasks/SearchForTarget.h"
#include "combat/enemies/tasks/SetSharedObject.h"
#include "combat/enemies/tasks/TargetFoundAction.h"
#include "combat/enemies/tasks/TryLoseCheck.h"
#include "combat/enemies/tasks/TrySearch.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"

namespace Tundralis {

void RegisterEnemyTreeTasks(Engine::TypeRegistry& types) {
    using Engine::BtNode;
    // The three search kinds share the gate and the reading of SearchForTarget and differ in their
    // test. That test is pure virtual in the base, so the base itself cannot be created.
    types.Register<SearchForTarget_Agroed, BtNode>("Tundralis.SearchForTarget_Agroed");
    types.Register<SearchForTarget_Focused, BtNode>("Tundralis.SearchForTarget_Focused");
    types.Register<SearchForTarget_Reachable, BtNode>("Tundralis.SearchForTarget_Reachable");
    // TryLoseAggro writes 0 into `_agroCooldownValue` while the target is kept, and
    // LoseAggroCooldown takes 0 or less as a cooldown not yet started. The two cooperate only when
    // a tree binds both fields to the same variable.
    types.Register<TryLoseAggro, BtNode>("Tundralis.TryLoseAggro");
    types.Register<TryLoseFocus, BtNode>("Tundralis.TryLoseFocus");
    types.Register<LoseAggroCooldown, BtNode>("Tundralis.LoseAggroCooldown");
    // ForceTargetFoundAction derives from TargetFoundAction and ends in its tick, yet each has its
    // own entry, so a tree picks one by name.
    types.Register<TargetFoundAction, BtNode>("Tundralis.TargetFoundAction");
    types.Register<ForceTargetFoundAction, BtNode>("Tundralis.ForceTargetFoundAction");
    types.Register<TrySearch, BtNode>("Tundralis.TrySearch");
    types.Register<TryWander, BtNode>("Tundralis.TryWander");
    types.Register<TryIdleInteruption, BtNode>("Tundralis.TryIdleInteruption");
    types.Register<LoseTarget, BtNode>("Tundralis.LoseTarget");
    types.Register<ForceLoseTarget, BtNode>("Tundralis.ForceLoseTarget");
    types.Register<IsInRange, BtNode>("Tundralis.IsInRange");
    types.Register<IsDestinationReached, BtNode>("Tundralis.IsDestinationReached");
    types.Register<PathfindingGoToCharacter, BtNode>("Tundralis.PathfindingGoToCharacter");
    types.Register<PathfindingCompanionGoToCharacter, BtNode>("Tundralis.PathfindingCompanionGoToCharacter");
    types.Register<PathfindingGoToVector3, BtNode>("Tundralis.PathfindingGoToVector3");
    types.Register<PathfindingGoToTransform, BtNode>("Tundralis.PathfindingGoToTransform");
    types.Register<ResetDestination, BtNode>("Tundralis.ResetDestination");
    types.Register<SetupEnemySpeedAction, BtNode>("Tundralis.SetupEnemySpeedAction");
    types.Register<SetupEnemyAggroRangeAction, BtNode>("Tundralis.SetupEnemyAggroRangeAction");
    types.Register<PathFindBlock, BtNode>("Tundralis.PathFindBlock");
    types.Register<ToggleIdle, BtNode>("Tundralis.ToggleIdle");
    types.Register<CheckCharacterState, BtNode>("Tundralis.CheckCharacterState");
    types.Register<ResetTargetlessBehaviourConfig, BtNode>("Tundralis.ResetTargetlessBehaviourConfig");
    types.Register<LookAtTarget, BtNode>("Tundralis.LookAtTarget");
    // The string leaves out the namespace that the C++ argument carries. Another component type
    // needs a line and a string of its own, since the bare template is not a type.
    types.Register<IsObjectInRange<Gameplay::Character>, BtNode>("Tundralis.IsObjectInRange<Character>");
    types.Register<ActivateObjects, BtNode>("Tundralis.ActivateObjects");
    types.Register<ApplyDamage, BtNode>("Tundralis.ApplyDamage");
    types.Register<Die, BtNode>("Tundralis.Die");
    types.Register<LookAt, BtNode>("Tundralis.LookAt");
    types.Register<ConditionalLookAt, BtNode>("Tundralis.ConditionalLookAt");
    types.Register<ScaleKnockback, BtNode>("Tundralis.ScaleKnockback");
    types.Register<GetGameplaySessionTime, BtNode>("Tundralis.GetGameplaySessionTime");
    types.Register<CheckValue, BtNode>("Tundralis.CheckValue");
    types.Register<KnockbackAction, BtNode>("Tundralis.KnockbackAction");
    types.Register<LookHeadAtTarget, BtNode>("Tundralis.LookHeadAtTarget");
    types.Register<FloatTowards, BtNode>("Tundralis.FloatTowards");
    // One per kind of tree variable, named after the kind.
    types.Register<SetSharedObject<bool>, BtNode>("Tundralis.SetSharedObject<bool>");
    types.Register<SetSharedObject<int>, BtNode>("Tundralis.SetSharedObject<int>");
    types.Register<SetSharedObject<float>, BtNode>("Tundralis.SetSharedObject<float>");
    // The kind in the string need not match the C++ type: `glm::vec3` is `vector3`. TaskName
    // returns plain `SetSharedObject` for every kind, so only this string tells them apart.
    types.Register<SetSharedObject<glm::vec3>, BtNode>("Tundralis.SetSharedObject<vector3>");
    types.Register<SetSharedObject<Engine::Ref<Engine::Transform>>, BtNode>("Tundralis.SetSharedObject<transform>");
    types.Register<SetSharedObject<Engine::BtObjectList>, BtNode>("Tundralis.SetSharedObject<objectList>");
    // SharedCharacter, SharedEnemy and the other SharedVariable kinds are built on this same
    // `Ref<Object>` parameter, so this instantiation fits the variables they read. The copy itself
    // does not check the object's class.
    types.Register<SetSharedObject<Engine::Ref<Engine::Object>>, BtNode>("Tundralis.SetSharedObject<object>");
}

}  // namespace Tundralis
