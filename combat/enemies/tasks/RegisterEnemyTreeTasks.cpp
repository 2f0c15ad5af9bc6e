#include "combat/enemies/tasks/RegisterEnemyTreeTasks.h"

#include "combat/enemies/tasks/EnemyOneStepTasks.h"
#include "combat/enemies/tasks/IsObjectInRange.h"
#include "combat/enemies/tasks/SearchForTarget.h"
#include "combat/enemies/tasks/TargetFoundAction.h"
#include "combat/enemies/tasks/TryLoseCheck.h"
#include "combat/enemies/tasks/TrySearch.h"
#include "platform/core/TypeRegistry.h"
#include "player/character/Character.h"

namespace Tundralis {

void RegisterEnemyTreeTasks(Engine::TypeRegistry& types) {
    using Engine::BtNode;
    types.Register<SearchForTarget_Agroed, BtNode>("Tundralis.SearchForTarget_Agroed");
    types.Register<SearchForTarget_Focused, BtNode>("Tundralis.SearchForTarget_Focused");
    types.Register<SearchForTarget_Reachable, BtNode>("Tundralis.SearchForTarget_Reachable");
    types.Register<TryLoseAggro, BtNode>("Tundralis.TryLoseAggro");
    types.Register<TryLoseFocus, BtNode>("Tundralis.TryLoseFocus");
    types.Register<LoseAggroCooldown, BtNode>("Tundralis.LoseAggroCooldown");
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
    types.Register<IsObjectInRange<Gameplay::Character>, BtNode>("Tundralis.IsObjectInRange<Character>");
}

}  // namespace Tundralis
